/*
 * Holds the asset entries in a list, with one map from address to list position and another from
 * alias to address. Parse fills a catalogue from JSON and gives up at the first bad item, while
 * Scan builds one from the files on disk and passes over what it can't add. Both insert through
 * Add and AddAlias, which check the keys, and an alias can only be added after its address.
 * Lookups turn an alias into its address first, then use the position map.
 */
#include "engine/assets/Catalog.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/AssetPaths.h"

namespace engine {
namespace {

// Returns false so that a bool function can report and leave in one statement; a null error just
// drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::optional<Catalog> Catalog::Parse(std::string_view json, std::string* error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into an error.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, "catalogue: not a JSON object");
        return std::nullopt;
    }
    Catalog catalog;
    const auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array()) {
        Fail(error, "catalogue: \"entries\" must be a list");
        return std::nullopt;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        const auto& e = (*entries)[i];
        const std::string where = "catalogue entry " + std::to_string(i);
        // The order matters: the document is const, so indexing a key that is absent is not
        // allowed and contains must come first.
        if (!e.is_object() || !e.contains("address") || !e["address"].is_string()) {
            Fail(error, where + ": needs an \"address\" string");
            return std::nullopt;
        }
        CatalogEntry entry;
        entry.address = e["address"].get<std::string>();
        // Only an absent kind is worked out from the address. One that is present but unknown, or
        // not a string, fails the whole parse instead of falling back.
        if (auto k = e.find("kind"); k != e.end()) {
            auto kind = k->is_string() ? AssetKindFromName(k->get<std::string>()) : std::nullopt;
            if (!kind) {
                Fail(error, where + " (" + entry.address + "): unknown kind " + k->dump());
                return std::nullopt;
            }
            entry.kind = *kind;
        } else {
            entry.kind = AssetKindFromAddress(entry.address);
        }
        if (auto l = e.find("labels"); l != e.end()) {
            if (!l->is_array()) {
                Fail(error, where + " (" + entry.address + "): \"labels\" must be a list of strings");
                return std::nullopt;
            }
            for (const auto& label : *l) {
                if (!label.is_string() || label.get<std::string>().empty()) {
                    Fail(error, where + " (" + entry.address + "): \"labels\" must be a list of strings");
                    return std::nullopt;
                }
                entry.labels.push_back(label.get<std::string>());
            }
        }
        if (auto r = e.find("remote"); r != e.end()) {
            if (!r->is_boolean()) {
                Fail(error, where + " (" + entry.address + "): \"remote\" must be true or false");
                return std::nullopt;
            }
            entry.remote = r->get<bool>();
        }
        if (auto s = e.find("size"); s != e.end()) {
            // A number written as 1024.0 is a float to the JSON library and is refused, although
            // its value is whole.
            if (!s->is_number_integer() || s->get<int64_t>() < 0) {
                Fail(error, where + " (" + entry.address + "): \"size\" must be a whole number of bytes");
                return std::nullopt;
            }
            entry.size = s->get<int64_t>();
        }
        // Add would quietly replace the earlier entry, so duplicates have to be caught before it.
        // No aliases exist yet at this point, so Find compares addresses alone.
        if (catalog.Find(entry.address)) {
            Fail(error, where + ": address listed twice: " + entry.address);
            return std::nullopt;
        }
        std::string why;
        if (!catalog.Add(std::move(entry), &why)) {
            Fail(error, where + ": " + why);
            return std::nullopt;
        }
    }
    // Read after all entries, because AddAlias refuses a target that isn't listed yet. Unlike the
    // entries, this section may be left out.
    if (auto a = doc.find("aliases"); a != doc.end()) {
        if (!a->is_object()) {
            Fail(error, "catalogue: \"aliases\" must be an object");
            return std::nullopt;
        }
        for (auto it = a->begin(); it != a->end(); ++it) {
            if (!it.value().is_string()) {
                Fail(error, "catalogue: alias " + it.key() + " must name an address");
                return std::nullopt;
            }
            std::string why;
            if (!catalog.AddAlias(it.key(), it.value().get<std::string>(), &why)) {
                Fail(error, "catalogue: " + why);
                return std::nullopt;
            }
        }
    }
    return catalog;
}

Catalog Catalog::Scan(const std::string& assetRoot) {
    Catalog catalog;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::path(assetRoot);
    const fs::path tree = base / "GameRes";
    std::vector<std::string> addresses;
    // The error-code forms don't throw for file system errors: a GameRes folder that can't be
    // opened ends the loop at once and gives an empty catalogue.
    for (fs::recursive_directory_iterator it(tree, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string rel = fs::relative(it->path(), base, ec).generic_string();
        if (ec) continue;
        addresses.push_back("Assets/" + rel);
    }
    // Directory order is unspecified; sorting gives the same entry order on every run and settles
    // which scene keeps a shared alias.
    std::sort(addresses.begin(), addresses.end());
    for (auto& address : addresses) {
        CatalogEntry entry;
        entry.address = address;
        entry.kind = AssetKindFromAddress(address);
        auto path = AssetPaths::Resolve(address);
        if (path) entry.size = static_cast<int64_t>(fs::file_size(*path, ec));
        // A failed file_size returns the largest unsigned value, which would become -1 here, a
        // size that Parse rejects.
        if (ec) entry.size = 0;
        // Noted now because the entry is moved away by the next call.
        const bool isScene = entry.kind == AssetKind::Scene;
        if (!catalog.Add(std::move(entry))) continue;
        if (isScene) {
            const size_t slash = address.rfind('/');
            const size_t dot = address.rfind('.');
            // The alias is the file name without folder or extension, so a scene file named Town
            // can be asked for as Town. When two scenes share a name, the one sorted last takes
            // the alias. A refused alias is skipped and the scene stays reachable by its address.
            catalog.AddAlias(address.substr(slash + 1, dot - slash - 1), address);
        }
    }
    return catalog;
}

std::string Catalog::ToJson() const {
    nlohmann::json doc;
    doc["format"] = 1;
    // Starting from an explicit array makes an empty catalogue write [] rather than null, which
    // Parse would not accept as a list. The aliases object below is set up the same way.
    auto& list = doc["entries"] = nlohmann::json::array();
    for (const auto& e : _entries) {
        nlohmann::json j;
        j["address"] = e.address;
        j["kind"] = std::string(AssetKindName(e.kind));
        j["labels"] = e.labels;
        if (e.remote) j["remote"] = true;
        j["size"] = e.size;
        list.push_back(std::move(j));
    }
    auto& aliases = doc["aliases"] = nlohmann::json::object();
    for (const auto& [k, v] : _aliases) aliases[k] = v;
    return doc.dump(1);
}

// Adds an entry, or replaces the one with the same address in its old position, so the positions
// in the index stay valid. Returns false with the reason when the address is unsafe or lacks the
// prefix.
bool Catalog::Add(CatalogEntry entry, std::string* error) {
    std::string why;
    if (!AssetPaths::IsSafeAddress(entry.address, &why)) return Fail(error, why);
    if (entry.address.rfind(AssetPaths::kAddressPrefix, 0) != 0)
        return Fail(error, "address does not start with \"Assets/\": " + entry.address);
    if (auto it = _index.find(entry.address); it != _index.end()) {
        _entries[it->second] = std::move(entry);
        return true;
    }
    // Must come before the push_back: the current size is the position the entry is about to get,
    // and its address is still there to copy.
    _index.emplace(entry.address, _entries.size());
    _entries.push_back(std::move(entry));
    return true;
}

// Keeps two rules: an alias leads to a listed address, and it may not equal an address already
// listed. Adding the same alias again points it to the new address.
bool Catalog::AddAlias(std::string alias, std::string address, std::string* error) {
    if (alias.empty() || !AssetPaths::IsSafeAddress(alias))
        return Fail(error, "unsafe alias '" + alias + "'");
    if (_index.find(address) == _index.end())
        return Fail(error, "alias " + alias + " names an address that is not listed: " + address);
    if (_index.find(alias) != _index.end()) return Fail(error, "alias " + alias + " is also an address");
    _aliases[std::move(alias)] = std::move(address);
    return true;
}

// Accepts an address or an alias and returns null for an unknown key. The pointer leads into the
// entry list, so don't hold it across a later Add.
const CatalogEntry* Catalog::Find(std::string_view key) const {
    const std::string_view address = Canonical(key);
    auto it = _index.find(std::string(address));
    return it == _index.end() ? nullptr : &_entries[it->second];
}

// One step is enough, since aliases lead to addresses and not to other aliases. The view refers
// either to the stored address or to the caller's own text, so it must not outlive them.
std::string_view Catalog::Canonical(std::string_view key) const {
    if (auto it = _aliases.find(key); it != _aliases.end()) return it->second;
    return key;
}

// Results follow entry order, and an entry appears once even if it repeats the label.
std::vector<const CatalogEntry*> Catalog::WithLabel(std::string_view label) const {
    std::vector<const CatalogEntry*> out;
    for (const auto& e : _entries)
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(&e);
    return out;
}

// An address or alias wins over a label of the same name, which then can't be reached through
// here. A key that matches nothing gives an empty list.
std::vector<const CatalogEntry*> Catalog::Locations(std::string_view key) const {
    if (const CatalogEntry* e = Find(key)) return {e};
    return WithLabel(key);
}

}  // namespace engine
