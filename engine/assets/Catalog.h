#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

// One address of the catalogue.
struct CatalogEntry {
    std::string address;  // "Assets/GameRes/..."
    AssetKind kind = AssetKind::Text;
    std::vector<std::string> labels;
    // Remote assets are not shipped in the asset root: they are downloaded
    // (copied from the content folder) into the persistent data dir.
    bool remote = false;
    int64_t size = 0;  // bytes of the file
};

// Every address the asset system knows, with its kind, labels, remote flag
// and size, plus aliases (bare keys such as the scene names "Main") that
// stand for an address. The build writes it beside the content as
// "catalog.json" in the asset root:
//   {"format":1,
//    "entries":[{"address":"Assets/GameRes/Configs/GameConfig.asset","kind":"config",
//                "labels":["Preload"],"size":512}, ...,
//               {"address":"Assets/GameRes/Extra/X.spriteatlas","kind":"atlas",
//                "labels":["Extra"],"remote":true,"size":2048}],
//    "aliases":{"Main":"Assets/GameRes/Scenes/Main.scene"}}
class Catalog {
public:
    // The file name of the catalogue in the asset root.
    static constexpr std::string_view kFileName = "catalog.json";

    // Parses a catalogue; none with one error line in `error` when it is not
    // of the shape above, names an unsafe address, repeats an address or has
    // an alias to an address it does not list.
    [[nodiscard]] static std::optional<Catalog> Parse(std::string_view json, std::string* error = nullptr);
    // A catalogue of every file under assetRoot/GameRes (kinds by extension,
    // no labels, nothing remote; every scene document aliased by its stem).
    static Catalog Scan(const std::string& assetRoot);

    std::string ToJson() const;

    // Adds or replaces an entry (its address must be safe).
    bool Add(CatalogEntry entry, std::string* error = nullptr);
    bool AddAlias(std::string alias, std::string address, std::string* error = nullptr);

    // The entry of an address or alias; null when unknown.
    const CatalogEntry* Find(std::string_view key) const;
    // The address an alias stands for, or the key itself.
    std::string_view Canonical(std::string_view key) const;
    // Entries carrying `label`, in catalogue order.
    std::vector<const CatalogEntry*> WithLabel(std::string_view label) const;
    // Entries a key stands for: the entry of an address or alias, else those of a label.
    std::vector<const CatalogEntry*> Locations(std::string_view key) const;

    const std::vector<CatalogEntry>& Entries() const { return _entries; }
    const std::map<std::string, std::string, std::less<>>& Aliases() const { return _aliases; }
    size_t Size() const { return _entries.size(); }

private:
    std::vector<CatalogEntry> _entries;
    std::unordered_map<std::string, size_t> _index;
    std::map<std::string, std::string, std::less<>> _aliases;
};

}  // namespace engine
