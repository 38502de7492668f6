/*
 * Loads the configuration tables from the asset root and collects what does not fit the content
 * beside them. CheckTableContent works in a fixed order: the asset system gets a catalogue first,
 * because the later checks look content up through it, then the tables are built, then the checks
 * add to one list of issues. Tables that cannot be built end the run with loadError and no issues.
 * AddTableContentCheck registers that run with the content validator, next to a check of the view
 * paths in the UI configuration.
 */
#include "game/data/TableContentCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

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
#include "framework/GameConfig.h"
#include "framework/MailConfig.h"
#include "framework/SoundConfig.h"
#include "framework/SoundManager.h"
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
    // An asset system that is already initialised is used as it stands, so the check then follows
    // its catalogue and scans nothing.
    if (assets.IsInitialized()) return true;
    const std::string root = engine::AppInfo::AssetRoot();
    // The file is looked for before Initialize so that the two cases stay apart: a root without a
    // catalogue file is scanned, while a catalogue file that is there but cannot be read is an
    // error and does not fall back to the scan.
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
    // Keeps a reference to the caller's list, which must outlive this object: a failed load adds
    // its issue there in the middle of a sprite query.
    explicit AtlasLookup(std::vector<cfg::ContentIssue>& issues) : _issues(issues) {}

    bool Has(std::string_view group, std::string_view sprite) {
        auto it = _atlases.find(std::string(group));
        // A failed load is stored too, as a null entry, so an atlas asked for by fifty sprites is
        // tried and reported once.
        if (it == _atlases.end()) it = _atlases.emplace(std::string(group), Load(group)).first;
        // A null atlas answers true for each sprite. False would add one missing-sprite issue per
        // row on top of the atlas error.
        return !it->second || it->second->HasSprite(sprite);
    }

private:
    std::shared_ptr<engine::SpriteAtlas> Load(std::string_view group) {
        // Only the group "Icon" takes the UI atlas address; any other group name is looked up as a
        // scene atlas.
        std::optional<std::string> address = group == "Icon" ? Orlenta::AAPathPrefix::UIAtlas(group)
                                                             : Orlenta::AAPathPrefix::SceneAtlas(group);
        std::string why = "the sprite atlas of \"" + std::string(group) + "\" has no usable address";
        if (address) {
            engine::AssetHandle op = engine::AssetSystem::Get().Load(*address);
            op->WaitForCompletion();
            // The atlas pointer is taken before the handle is released, and on the failing path
            // the error text is read before the release. Both paths release exactly once.
            if (auto atlas = op->ResultAs<engine::SpriteAtlas>()) {
                op->Release();
                return atlas;
            }
            why = "the sprite atlas could not be loaded: " + op->Error();
            op->Release();
        }
        cfg::ContentIssue issue;
        // Without an address the bare group name stands in. AddTableContentCheck then puts the
        // table folder in front of it, as it does for each name that does not start with
        // "Assets/".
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
    // Looks only for a catalogue entry and does not load the template, so a damaged template still
    // counts as existing. A name that yields no address counts as missing.
    return address && engine::AssetSystem::Get().GetCatalog().Find(*address) != nullptr;
}

// The node of a template document at `path` ("NPC1/BubbleRoot/Slots/Curry"),
// or null.
const nlohmann::json* FindNode(const nlohmann::json& nodes, std::string_view path) {
    // For "NPC1/BubbleRoot/Slots" the slash is at 4: "NPC1" is matched here and "BubbleRoot/Slots"
    // is searched for among its children. With no slash left, substr takes the whole rest and the
    // matching node is the result.
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (!nodes.is_array()) return nullptr;
    for (const auto& node : nodes) {
        if (!node.is_object() || node.value("name", std::string()) != name) continue;
        if (slash == std::string_view::npos) return &node;
        const auto children = node.find("children");
        // The first node with the right name settles the search. If the rest of the path is not
        // below it, a later sibling of the same name is not tried.
        return children == node.end() ? nullptr : FindNode(*children, path.substr(slash + 1));
    }
    return nullptr;
}

// The fields of the first component of `type` on a template node, or null.
const nlohmann::json* ComponentFields(const nlohmann::json& node, std::string_view type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& component : *components)
        if (component.is_object() && component.value("type", std::string()) == type) {
            const auto fields = component.find("fields");
            // Points into the document, so the result is valid only while the parsed JSON lives. A
            // first match without a "fields" object gives null even if a second component of that
            // type follows.
            return fields != component.end() && fields->is_object() ? &*fields : nullptr;
        }
    return nullptr;
}

// Every dish of the food table has a slot in each customer's order bubble:
// an order holding a dish no slot accepts would show a bubble missing it.
void CheckCustomerBubbles(const cfg::Tables& tables, std::vector<cfg::ContentIssue>& issues) {
    const std::string& prefix = Orlenta::AAPathPrefix::CustomerPrefix;
    for (const engine::CatalogEntry& entry : engine::AssetSystem::Get().GetCatalog().Entries()) {
        const std::string& address = entry.address;
        // The length is tested before the suffix because size() is unsigned: for an address
        // shorter than the 7 characters of ".prefab", size() - 7 would wrap to a huge position and
        // compare would throw.
        if (address.rfind(prefix, 0) != 0 || address.size() < 7 ||
            address.compare(address.size() - 7, 7, ".prefab") != 0)
            continue;
        const std::optional<std::string> text = engine::AssetPaths::ReadText(address);
        if (!text) continue;  // an unreadable template is the document check's fault
        // With exceptions switched off, malformed text gives a discarded value, and the template
        // is skipped on the next line instead of ending the whole check.
        const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("nodes")) continue;
        const nlohmann::json& nodes = doc["nodes"];
        const nlohmann::json* customer = nullptr;
        // Only the top-level nodes are searched for the Customer component. A template without one
        // leaves the pointer null and is passed over.
        if (nodes.is_array())
            for (const auto& node : nodes)
                if ((customer = ComponentFields(node, "Customer"))) break;
        if (!customer) continue;
        // The union over all slots of this template. Slots taking {1, 2} and {2, 3} accept {1, 2,
        // 3}, so a food table with dishes 1 to 4 yields one issue, for dish 4. A customer without
        // usable slots gets an issue for each dish.
        std::set<int32_t> accepted;
        const auto slots = customer->find("foodSlots");
        if (slots != customer->end() && slots->is_array())
            for (const auto& ref : *slots) {
                if (!ref.is_string()) continue;
                // A slot reference is a node path from the template's top level. One that leads to
                // no node, or to a node without a FoodSlot, adds nothing to the set, so its dishes
                // show up as not accepted.
                const nlohmann::json* node = FindNode(nodes, ref.get<std::string>());
                const nlohmann::json* slot = node ? ComponentFields(*node, "FoodSlot") : nullptr;
                const auto ids = slot ? slot->find("FoodIds") : nlohmann::json::const_iterator();
                // The null test must come first: without a slot the iterator is default-made and
                // there is no object whose end() it could be compared with.
                if (!slot || ids == slot->end() || !ids->is_array()) continue;
                for (const auto& id : *ids)
                    if (id.is_number_integer()) accepted.insert(id.get<int32_t>());
            }
        for (const auto& food : tables.TbFood().DataList()) {
            if (accepted.count(food.Id)) continue;
            cfg::ContentIssue issue;
            // Filed under the template's address and not the food table, since the slots are what
            // lacks the dish.
            issue.Table = address;
            issue.Message = "no slot of the order bubble accepts dish " + std::to_string(food.Id);
            issues.push_back(std::move(issue));
        }
    }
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
        // The fallback text matters: an empty loadError means success to HasErrors and to the
        // validator check, so a silent failure would pass as a good load.
        report.loadError = error.empty() ? std::string("the tables could not be built") : error;
        return report;
    }
    AtlasLookup atlases(report.issues);
    cfg::ContentHooks hooks;
    // The hook holds the lookup by reference, so it may be called only while this function runs.
    hooks.SpriteExists = [&atlases](std::string_view atlas, std::string_view sprite) {
        return atlases.Has(atlas, sprite);
    };
    // Templates are warned about until the cooking scene provides them.
    hooks.TemplateExists = &TemplateExists;
    // The customers' animations are checked once the customer templates carry
    // their puppets; until then AnimationExists stays unset.
    std::vector<cfg::ContentIssue> issues = cfg::CheckContent(*tables, hooks);
    // Appended, not assigned: while CheckContent ran, AtlasLookup may already have put atlas
    // errors into report.issues, and an assignment would drop them. Those errors therefore stand
    // before the issues of the check itself.
    report.issues.insert(report.issues.end(), std::make_move_iterator(issues.begin()),
                         std::make_move_iterator(issues.end()));
    CheckCustomerBubbles(*tables, report.issues);
    return report;
}

// Only registers the checks. The lambdas capture nothing and do their reading when the validator
// calls them.
void AddTableContentCheck() {
    // The game, mail and sound configurations read as their loaders read them.
    engine::ContentValidator::AddRecordFile<Orlenta::GameConfig>(Orlenta::GameConfig::kAssetAddress);
    engine::ContentValidator::AddRecordFile<Orlenta::MailConfig>(Orlenta::MailConfig::ConfigPath);
    engine::ContentValidator::AddRecordFile<Orlenta::SoundConfig>(Orlenta::SoundManager::ConfigPath);
    engine::ContentValidator::AddCheck("tables", [](engine::ContentValidator& validator) {
        const TableContentReport report = CheckTableContent();
        if (!report.loadError.empty()) {
            // A format error starts with the name of its table file.
            const bool namesFile =
                std::any_of(cfg::kTableNames.begin(), cfg::kTableNames.end(), [&](const char* name) {
                    return report.loadError.rfind(std::string(name) + ".json", 0) == 0;
                });
            // An error that begins with a table's file name gets the folder put in front, which
            // makes it a full path followed by the reason, and is reported with an empty address.
            // Any other error is reported under the table folder.
            validator.Report(namesFile ? "" : Orlenta::TableManager::Table_Path,
                             namesFile ? TableFolder() + report.loadError : report.loadError);
            return;
        }
        for (const cfg::ContentIssue& issue : report.issues) {
            // Issues name either a full asset address, as an atlas or a template has, or a bare
            // table name, which needs the folder to become an address.
            const std::string address =
                issue.Table.rfind("Assets/", 0) == 0 ? issue.Table : TableFolder() + issue.Table;
            const std::string message =
                issue.Where.empty() ? issue.Message : issue.Where + ": " + issue.Message;
            // Warnings go to the log alone, so they do not become validator faults.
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
        // Text that does not parse or is not an object also ends here without a fault, as does a
        // configuration without a "views" array.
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
