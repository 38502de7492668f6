/*
 * Loads the configuration tables as one set and looks up localized text in it. LoadTables passes a
 * loader to cfg::Tables::Load, and Loader supplies a file's text through the resource manager. A
 * finished set replaces _tables only on success, so GetLocalText keeps answering from the last
 * good set after a failed load.
 */
#include "framework/TableManager.h"

#include "engine/assets/AssetTypes.h"
#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"

namespace Orlenta {

bool TableManager::LoadTables() {
    return LoadTables(&TableManager::Loader);
}

bool TableManager::LoadTables(const cfg::TextLoader& loader) {
    std::string error;
    std::unique_ptr<cfg::Tables> loaded = cfg::Tables::Load(loader, &error);
    if (!loaded) {
        // A load can fail without giving a reason; the general text keeps LastError from being
        // empty then.
        _lastError = error.empty() ? std::string("the tables could not be built") : error;
        GameLogger::LogError("配置表加载失败 ---> " + _lastError +
                             (_tables ? "（沿用上次加载的配置表）" : "（没有可用的配置表）"));
        return false;
    }
    _lastError.clear();
    _tables = std::move(loaded);
    GameLogger::Log("===配置表加载完毕===");
    return true;
}

std::optional<std::string> TableManager::Loader(const std::string& file) {
    const std::string address = Table_Path + "/" + file + ".json";
    ResourceManager* resources = ResourceManager::Instance();
    std::shared_ptr<engine::TextAsset> asset = resources->LoadAsset<engine::TextAsset>(address);
    if (!asset) {
        GameLogger::LogError("配置表加载错误 ---> 资产【" + address + "】加载失败！");
        return std::nullopt;
    }
    // Copied out, so the returned text does not depend on the asset once it is unloaded.
    std::string text = asset->text;
    // The text is parsed by the tables; the asset does not stay loaded.
    resources->UnLoadAsset(address);
    return text;
}

std::string TableManager::GetLocalText(const std::string& key, ELanguage language) const {
    const auto column = static_cast<int32_t>(language);
    // The column is checked before it reaches TextAt. Until a load has succeeded, every key gives
    // ErrorString.
    if (!IsValidLanguage(column) || !_tables) return ErrorString;
    const cfg::Localization* row = _tables->TbLocalization().GetOrDefault(key);
    if (!row) return ErrorString;
    const std::string* text = row->TextAt(column);
    if (!text || text->empty()) return ErrorString;
    return *text;
}

}  // namespace Orlenta
