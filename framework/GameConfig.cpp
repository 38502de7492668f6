/*
 * Turns the configuration asset's data into a GameConfig and checks it. Each Describe ties
 * document keys to members, while each Validate holds the rules a member's type cannot express.
 */
#include "framework/GameConfig.h"

#include <fmt/format.h>

#include "engine/assets/AssetPaths.h"
#include "engine/reflect/FieldJson.h"

namespace Orlenta {

const engine::EnumInfo& EnumInfoOf(ELanguage) {
    // A document may hold the number instead of the name, so renumbering an entry changes what
    // such a document means.
    static constexpr engine::EnumEntry names[] = {{"en", 0}, {"hi", 1}, {"ms", 2},
                                                  {"th", 3}, {"tl", 4}, {"vi", 5}};
    static constexpr engine::EnumInfo info{names, false, true};  // "en" or 0
    return info;
}

std::string GameVersion::ToString() const {
    return fmt::format("{0}.{1}.{2}", main, sub, modify);
}

void GameVersion::Describe(engine::FieldVisitor& v) {
    v.Required("main", main);
    v.Required("sub", sub);
    v.Required("modify", modify);
}

void LocalFont::Describe(engine::FieldVisitor& v) {
    v.Required("language", language);
    // The key "fontAsset" fills fontAssetPath; the member called fontAsset is the loaded set and
    // is not read from the document.
    v.Required("fontAsset", fontAssetPath);
}

bool LocalFont::Validate(std::string& error) const {
    if (!engine::AssetPaths::IsSafeAddress(fontAssetPath))
        return engine::Fail(&error, "\"fontAsset\" must be the address of a font set");
    return true;
}

void GameConfig::Describe(engine::FieldVisitor& v) {
    v.Required("version", version);
    v.Field("preloadLabels", preloadLabels);
    v.Field("language", language);
    v.Field("fonts", fonts);
}

bool GameConfig::Validate(std::string& error) const {
    // An empty list passes, but one empty label rejects the record.
    for (const auto& label : preloadLabels)
        if (label.empty()) return engine::Fail(&error, "\"preloadLabels\" must be a list of labels");
    return true;
}

std::shared_ptr<GameConfig> GameConfig::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    // On failure this object is dropped with whatever was already read into it, so the caller gets
    // null and not a half-filled configuration.
    auto config = std::make_shared<GameConfig>();
    // The font sets' files are checked when GameManager::Init opens them.
    if (!engine::ReadRecord(asset.data, *config, error, false)) return nullptr;
    return config;
}

}  // namespace Orlenta
