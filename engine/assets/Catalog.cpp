/*
 * Builds and queries the table of known asset addresses, filled either from catalogue JSON or from
 * a walk of the GameRes folder. Both ways pass each entry through Add and each alias through
 * AddAlias, so the address rules are held in one place. Entries live in a vector in insertion
 * order, with a hash index from address to position and a separate map from alias to address.
 * Entries must go in before the aliases that name them. Lookups turn an alias into its address
 * first, then use the index; labels are found by scanning the entries.
 */
#include "engine/assets/Catalog.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/AssetPaths.h"
#include "engine/reflect/FieldJson.h"

namespace engine {

namespace {

// One entry as the catalogue file writes it: the kind by its name, or, when
// it is not written, taken from the address.
struct EntryRecord {
    std::string address;
    std::string kind;
    std::vector<std::string> labels;
    bool remote = false;
    int64_t size = 0;

    void Describe(FieldVisitor& v) {
        v.Required("address", address);
        v.Field("kind", kind);
        v.Field("labels", labels);
        v.Field("remote", remote);
        v.Field("size", size);
    }
    // An empty kind passes here because Parse then works it out from the address. A written kind
    // must be a known name, since Parse dereferences the name lookup without testing it again.
    bool Validate(std::string& error) const {
        if (!kind.empty() && !AssetKindFromName(kind))
            return Fail(&error, address + ": unknown kind \"" + kind + "\"");
        for (const auto& label : labels)
            if (label.empty()) return Fail(&error, address + ": \"labels\" must be a list of strings");
        if (size < 0) return Fail(&error, address + ": \"size\" must be a whole number of bytes");
        return true;
    }
};

// The catalogue file but its aliases, a map of names that records do not describe.
struct CatalogRecord {
    int32_t format = 1;
    std::vector<EntryRecord> entries;
    void Describe(FieldVisitor& v) {
        v.Field("format", format);
        v.Required("entries", entries);
    }
};

}  // namespace

// Stops at the first fault and returns none, so a caller never gets a half-filled catalogue. A
// null `error` is allowed by the default argument.
std::optional<Catalog> Catalog::Parse(std::string_view json, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, "catalogue: not a JSON object");
        return std::nullopt;
    }
    // The aliases are taken out before the record is read, leaving the described fields in `doc`.
    // They are held back until the entries are in, because AddAlias refuses an address that is not
    // listed yet.
    nlohmann::json aliases = nlohmann::json::object();
    if (auto a = doc.find("aliases"); a != doc.end()) {
        aliases = std::move(*a);
        doc.erase("aliases");
    }
    CatalogRecord file;
    std::string why;
    if (!ReadRecord(doc, file, &why, false)) {
        Fail(error, "catalogue: " + why);
        return std::nullopt;
    }
    Catalog catalog;
    for (size_t i = 0; i < file.entries.size(); ++i) {
        EntryRecord& e = file.entries[i];
        const std::string where = "catalogue entry " + std::to_string(i);
        // Add would silently replace an earlier entry, so a repeated address has to be caught
        // before it is called. No alias exists at this point, so Find can only match a real
        // address.
        if (catalog.Find(e.address)) {
            Fail(error, where + ": address listed twice: " + e.address);
            return std::nullopt;
        }
        // The address is moved out of the record here, so the next line must read it from `entry`,
        // not from `e`. Text is only a placeholder until that line sets the kind.
        CatalogEntry entry{std::move(e.address), AssetKind::Text, std::move(e.labels), e.remote, e.size};
        entry.kind = e.kind.empty() ? AssetKindFromAddress(entry.address) : *AssetKindFromName(e.kind);
        if (!catalog.Add(std::move(entry), &why)) {
            Fail(error, where + ": " + why);
            return std::nullopt;
        }
    }
    if (!aliases.is_object()) {
        Fail(error, "catalogue: \"aliases\" must be an object");
        return std::nullopt;
    }
    for (auto it = aliases.begin(); it != aliases.end(); ++it) {
        if (!it.value().is_string()) {
            Fail(error, "catalogue: alias " + it.key() + " must name an address");
            return std::nullopt;
        }
        if (!catalog.AddAlias(it.key(), it.value().get<std::string>(), &why)) {
            Fail(error, "catalogue: " + why);
            return std::nullopt;
        }
    }
    return catalog;
}

// Walks with error codes instead of exceptions: a missing or unreadable GameRes folder ends the
// loop and yields an empty or partial catalogue.
Catalog Catalog::Scan(const std::string& assetRoot) {
    Catalog catalog;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::path(assetRoot);
    const fs::path tree = base / "GameRes";
    std::vector<std::string> addresses;
    for (fs::recursive_directory_iterator it(tree, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Addresses are relative to the asset root and use forward slashes on any platform:
        // <root>/GameRes/Scenes/Main.scene becomes Assets/GameRes/Scenes/Main.scene.
        const std::string rel = fs::relative(it->path(), base, ec).generic_string();
        if (ec) continue;
        addresses.push_back("Assets/" + rel);
    }
    // Directory order is unspecified, so sorting gives the same entry order on each run.
    std::sort(addresses.begin(), addresses.end());
    for (auto& address : addresses) {
        CatalogEntry entry;
        entry.address = address;
        entry.kind = AssetKindFromAddress(address);
        auto path = AssetPaths::Resolve(address);
        if (path) entry.size = static_cast<int64_t>(fs::file_size(*path, ec));
        if (ec) entry.size = 0;
        // Noted before `entry` is moved into Add. A file whose address Add refuses is left out,
        // and gets no alias either.
        const bool isScene = entry.kind == AssetKind::Scene;
        if (!catalog.Add(std::move(entry))) continue;
        if (isScene) {
            const size_t slash = address.rfind('/');
            const size_t dot = address.rfind('.');
            // For "Assets/GameRes/Scenes/Main.scene" the last slash is at 21 and the dot at 26, so
            // 4 characters from 22 give "Main". If two scenes share a stem, the later one in
            // sorted order takes the alias.
            catalog.AddAlias(address.substr(slash + 1, dot - slash - 1), address);
        }
    }
    return catalog;
}

std::string Catalog::ToJson() const {
    nlohmann::json doc;
    doc["format"] = 1;
    auto& list = doc["entries"] = nlohmann::json::array();
    for (const auto& e : _entries) {
        nlohmann::json j;
        j["address"] = e.address;
        j["kind"] = std::string(AssetKindName(e.kind));
        j["labels"] = e.labels;
        // Written only when true; Parse reads a missing flag as false.
        if (e.remote) j["remote"] = true;
        j["size"] = e.size;
        list.push_back(std::move(j));
    }
    auto& aliases = doc["aliases"] = nlohmann::json::object();
    for (const auto& [k, v] : _aliases) aliases[k] = v;
    return doc.dump(1);
}

bool Catalog::Add(CatalogEntry entry, std::string* error) {
    std::string why;
    if (!AssetPaths::IsSafeAddress(entry.address, &why)) return Fail(error, why);
    if (entry.address.rfind(AssetPaths::kAddressPrefix, 0) != 0)
        return Fail(error, "address does not start with \"Assets/\": " + entry.address);
    // A known address is overwritten in its old position, so the indices stored for the other
    // entries stay right.
    if (auto it = _index.find(entry.address); it != _index.end()) {
        _entries[it->second] = std::move(entry);
        return true;
    }
    // The position is the vector's size before the push, and the key is copied before the entry is
    // moved away.
    _index.emplace(entry.address, _entries.size());
    _entries.push_back(std::move(entry));
    return true;
}

// The target is looked up among addresses only, so an alias cannot point at another alias and
// Canonical needs just one step. An alias equal to a listed address is refused because Canonical
// tries aliases first and would hide that address. Adding the same alias again changes its target.
bool Catalog::AddAlias(std::string alias, std::string address, std::string* error) {
    if (alias.empty() || !AssetPaths::IsSafeAddress(alias))
        return Fail(error, "unsafe alias '" + alias + "'");
    if (_index.find(address) == _index.end())
        return Fail(error, "alias " + alias + " names an address that is not listed: " + address);
    if (_index.find(alias) != _index.end()) return Fail(error, "alias " + alias + " is also an address");
    _aliases[std::move(alias)] = std::move(address);
    return true;
}

// The pointer leads into the entry vector, so a later Add may leave it dangling.
const CatalogEntry* Catalog::Find(std::string_view key) const {
    const std::string_view address = Canonical(key);
    auto it = _index.find(std::string(address));
    return it == _index.end() ? nullptr : &_entries[it->second];
}

// The view refers either to the string stored in the alias map or to the caller's own key, so it
// must not outlive them.
std::string_view Catalog::Canonical(std::string_view key) const {
    if (auto it = _aliases.find(key); it != _aliases.end()) return it->second;
    return key;
}

std::vector<const CatalogEntry*> Catalog::WithLabel(std::string_view label) const {
    std::vector<const CatalogEntry*> out;
    for (const auto& e : _entries)
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(&e);
    return out;
}

// An address or alias wins over a label of the same text; only when neither matches are the
// labelled entries returned, possibly none.
std::vector<const CatalogEntry*> Catalog::Locations(std::string_view key) const {
    if (const CatalogEntry* e = Find(key)) return {e};
    return WithLabel(key);
}

}  // namespace engine
