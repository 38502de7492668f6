#include "game/data/TableContentCheck.h"

#include <algorithm>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentValidator.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/AAPath.h"
#include "framework/TableManager.h"
#include "framework/ui/UIConfig.h"
#include "game/config/Tables.h"

namespace Chaatara {
namespace {

// The table files' folder as addresses name it, with the trailing slash.
std::string TableFolder() {
    return Orlenta::TableManager::Table_Path + "/";
}

// Gives the asset system a catalogue of the root being checked.
bool PrepareAssets(std::string& error) {
    engine::AssetSystem& assets = engine::AssetSystem::Get();
    if (assets.IsInitialized()) return true;
    const std::string root = engine::AppInfo::AssetRoot();
    if (!engine::Files::Exists(engine::Files::Join(root, std::string(engine::Catalog::kFileName)))) {
        assets.SetCatalog(engine::Catalog::Scan(root));
        return true;
    }
    engine::AssetHandle init = assets.Initialize();
    init->WaitForCompletion();
    if (init->Succeeded()) return true;
    error = "the asset catalogue could not be read: " + init->Error();
    return false;
}

// The atlases that table sprites live in, loaded once each. An atlas that
// does not load is one error; its sprites are then not judged one by one.
class AtlasLookup {
public:
    explicit AtlasLookup(std::vector<cfg::ContentIssue>& issues) : _issues(issues) {}

    bool Has(std::string_view group, std::string_view sprite) {
        auto it = _atlases.find(std::string(group));
        if (it == _atlases.end()) it = _atlases.emplace(std::string(group), Load(group)).first;
        return !it->second || it->second->HasSprite(sprite);
    }

private:
    std::shared_ptr<engine::SpriteAtlas> Load(std::string_view group) {
        std::optional<std::string> address = group == "Icon" ? Orlenta::AAPathPrefix::UIAtlas(group)
                                                             : Orlenta::AAPathPrefix::SceneAtlas(group);
        std::string why = "the sprite atlas of \"" + std::string(group) + "\" has no usable address";
        if (address) {
            engine::AssetHandle op = engine::AssetSystem::Get().Load(*address);
            op->WaitForCompletion();
            if (auto atlas = op->ResultAs<engine::SpriteAtlas>()) {
                op->Release();
                return atlas;
            }
            why = "the sprite atlas could not be loaded: " + op->Error();
            op->Release();
        }
        cfg::ContentIssue issue;
        issue.Table = address.value_or(std::string(group));
        issue.Message = why;
        _issues.push_back(std::move(issue));
        // A null entry: the atlas is reported, its sprites are not.
        return nullptr;
    }

    std::vector<cfg::ContentIssue>& _issues;
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> _atlases;
};

bool TemplateExists(std::string_view group, std::string_view name) {
    const std::optional<std::string> address = group == "Customer"
                                                   ? Orlenta::AAPathPrefix::CustomerTemplate(name)
                                                   : Orlenta::AAPathPrefix::FoodTemplate(name);
    return address && engine::AssetSystem::Get().GetCatalog().Find(*address) != nullptr;
}

}  // namespace

size_t TableContentReport::WarningCount() const {
    return static_cast<size_t>(std::count_if(issues.begin(), issues.end(), [](const cfg::ContentIssue& i) {
        return i.Severity == cfg::IssueSeverity::Warning;
    }));
}

TableContentReport CheckTableContent() {
    TableContentReport report;
    if (!PrepareAssets(report.loadError)) return report;
    std::string error;
    std::unique_ptr<cfg::Tables> tables = cfg::Tables::Load(&Orlenta::TableManager::Loader, &error);
    if (!tables) {
        report.loadError = error.empty() ? std::string("the tables could not be built") : error;
        return report;
    }
    AtlasLookup atlases(report.issues);
    cfg::ContentHooks hooks;
    hooks.SpriteExists = [&atlases](std::string_view atlas, std::string_view sprite) {
        return atlases.Has(atlas, sprite);
    };
    // Templates are warned about until the cooking scene provides them.
    hooks.TemplateExists = &TemplateExists;
    // The customers' animations are checked once the customer templates carry
    // their puppets; until then AnimationExists stays unset.
    std::vector<cfg::ContentIssue> issues = cfg::CheckContent(*tables, hooks);
    report.issues.insert(report.issues.end(), std::make_move_iterator(issues.begin()),
                         std::make_move_iterator(issues.end()));
    return report;
}

void AddTableContentCheck() {
    engine::ContentValidator::AddCheck("tables", [](engine::ContentValidator& validator) {
        const TableContentReport report = CheckTableContent();
        if (!report.loadError.empty()) {
            // A format error starts with the name of its table file.
            const bool namesFile =
                std::any_of(cfg::kTableNames.begin(), cfg::kTableNames.end(), [&](const char* name) {
                    return report.loadError.rfind(std::string(name) + ".json", 0) == 0;
                });
            validator.Report(namesFile ? "" : Orlenta::TableManager::Table_Path,
                             namesFile ? TableFolder() + report.loadError : report.loadError);
            return;
        }
        for (const cfg::ContentIssue& issue : report.issues) {
            const std::string address =
                issue.Table.rfind("Assets/", 0) == 0 ? issue.Table : TableFolder() + issue.Table;
            const std::string message =
                issue.Where.empty() ? issue.Message : issue.Where + ": " + issue.Message;
            if (issue.Severity == cfg::IssueSeverity::Error)
                validator.Report(address, message);
            else
                engine::Log::Warning("warning: " + address + ": " + message);
        }
        engine::Log::Info("tables: " + std::to_string(report.WarningCount()) + " warnings");
    });
    // Every view the UI configuration lists names a view template that is there.
    engine::ContentValidator::AddCheck("ui config", [](engine::ContentValidator& validator) {
        const std::string config = Orlenta::UIConfig::ConfigPath;
        auto text = engine::AssetPaths::ReadText(config);
        if (!text) return;  // a missing configuration is reported by the start-up
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        const auto views = json.is_object() ? json.find("views") : json.end();
        if (json.is_discarded() || views == json.end() || !views->is_array()) return;
        const auto& have = validator.Addresses();
        for (const auto& view : *views) {
            if (!view.is_object() || !view.contains("path") || !view["path"].is_string()) continue;
            const std::string name = view.value("name", std::string("?"));
            const std::string path = view["path"].get<std::string>();
            if (path.size() < 7 || path.compare(path.size() - 7, 7, ".prefab") != 0)
                validator.Report(config, "view " + name + ": " + path + " is not a view template (.prefab)");
            else if (!std::binary_search(have.begin(), have.end(), path))
                validator.Report(config, "view " + name + ": " + path + " is not in the asset root");
        }
    });
}

}  // namespace Chaatara
