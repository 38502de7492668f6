/*
 * Checks an asset root by loading its content and collects one error line per fault instead of
 * stopping at the first. Run lists the files under GameRes as sorted addresses, points the global
 * asset root at the folder being checked, and then passes over that list once per group of checks.
 * Checks registered by other layers sit in a static registry shared by all validators, and run
 * beside the built-in ones. Faults go through Report, and the result is true only if none was
 * recorded.
 */
#include "engine/assets/ContentValidator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/DocumentTemplate.h"
#include "engine/assets/NodeDocument.h"
#include "engine/assets/SpriteAtlasLoader.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// Several checks may share an extension, hence the multimap. A record file has one check per
// address, and registering the address again replaces it.
struct AddedChecks {
    std::vector<std::pair<std::string, ContentValidator::Check>> checks;
    std::multimap<std::string, ContentValidator::FileCheck> fileChecks;
    std::map<std::string, ContentValidator::FileCheck> recordFiles;
};
// A function-local static is built on first use, so checks can be registered at any point of
// start-up.
AddedChecks& Added() {
    static AddedChecks a;
    return a;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Returns the extension with its dot, the form in which file checks are keyed. A dot in a folder
// name does not count: in "Assets/v1.2/readme" the dot at 9 comes before the slash at 11, so the
// result is empty.
std::string Extension(std::string_view address) {
    const size_t slash = address.rfind('/');
    const size_t dot = address.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return std::string(address.substr(dot));
}

// Restores the asset root when the validation ends.
struct AssetRootScope {
    // The old root is copied before the new one is set. The destructor puts it back on every way
    // out of Run, an exception included.
    explicit AssetRootScope(const std::string& root) : saved(AppInfo::AssetRoot()) {
        AppInfo::SetAssetRoot(root);
    }
    ~AssetRootScope() { AppInfo::SetAssetRoot(saved); }
    std::string saved;
};

}  // namespace

void ContentValidator::AddCheck(std::string name, Check check) {
    Added().checks.emplace_back(std::move(name), std::move(check));
}

void ContentValidator::AddFileCheck(std::string extension, FileCheck check) {
    Added().fileChecks.emplace(std::move(extension), std::move(check));
}

void ContentValidator::AddRecordFile(std::string address, FileCheck check) {
    Added().recordFiles[std::move(address)] = std::move(check);
}

void ContentValidator::ClearAddedChecks() {
    Added().checks.clear();
    Added().fileChecks.clear();
    Added().recordFiles.clear();
}

// Loader messages may already begin with the address; those are kept as they are so that the
// address is not printed twice.
void ContentValidator::Report(std::string_view address, std::string_view message) {
    if (address.empty() || message.rfind(address, 0) == 0)
        _errors.emplace_back(message);
    else
        _errors.push_back(std::string(address) + ": " + std::string(message));
}

// Results of an earlier run are cleared first, so one validator can be used again. Without a
// GameRes folder it reports that single fault and runs no checks.
bool ContentValidator::Run(const std::string& assetRoot) {
    _errors.clear();
    _addresses.clear();
    _documents = 0;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base(assetRoot);
    if (!fs::is_directory(base / "GameRes", ec)) {
        Report("", assetRoot + ": no GameRes folder in the asset root");
        return false;
    }
    // Must come before the checks: the asset path helpers take an address with no root, so they
    // depend on this global setting.
    AssetRootScope scope(assetRoot);
    for (fs::recursive_directory_iterator it(base / "GameRes", ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        _addresses.push_back("Assets/" + fs::relative(it->path(), base, ec).generic_string());
    }
    // The binary searches below need this order, and it also keeps the order of reports the same
    // between runs.
    std::sort(_addresses.begin(), _addresses.end());
    for (auto& a : _addresses) {
        std::string why;
        if (!AssetPaths::IsSafeAddress(a, &why)) Report(a, "the file's address is not usable: " + why);
    }
    CheckDocuments();
    CheckJsonFiles();
    CheckSvgFiles();
    CheckMediaFiles();
    auto& added = Added();
    for (auto& a : _addresses) {
        // Finds the checks registered for this file's extension; a file with none gives an empty
        // range.
        auto [from, to] = added.fileChecks.equal_range(Extension(a));
        for (auto it = from; it != to; ++it) {
            std::string why;
            // A check may fail without giving a reason, and a general message then stands in.
            if (!it->second(a, why)) Report(a, why.empty() ? std::string("does not load") : why);
        }
    }
    // The engine's own record files, then those other layers added.
    if (std::binary_search(_addresses.begin(), _addresses.end(), SortingLayers::kAssetAddress)) {
        std::string why;
        auto text = AssetPaths::ReadText(SortingLayers::kAssetAddress);
        if (!text || !ParseRecord<SortingLayerList>(*text, &why))
            Report(SortingLayers::kAssetAddress, text ? why : "cannot be read");
    }
    // A registered record file that is absent is not a fault; it is checked only when it is among
    // the addresses.
    for (auto& [address, check] : added.recordFiles) {
        std::string why;
        if (std::binary_search(_addresses.begin(), _addresses.end(), address) && !check(address, why))
            Report(address, why);
    }
    CheckCatalog(assetRoot);
    // These run last and get the validator itself, so they can read the address list and add their
    // own faults.
    for (auto& [name, check] : added.checks) check(*this);
    return _errors.empty();
}

// The document count rises only for templates and scenes that were built without error; atlases
// are built too but not counted.
void ContentValidator::CheckDocuments() {
    for (auto& a : _addresses) {
        std::string why;
        if (EndsWith(a, ".prefab")) {
            // Loading a template builds its prototype: every node, field and reference.
            if (!DocumentTemplate::Load(a, &why))
                Report(a, why);
            else
                ++_documents;
        } else if (EndsWith(a, ".spriteatlas")) {
            // Loading an atlas rasterises and packs every sprite.
            auto text = AssetPaths::ReadText(a);
            // Parsing without exceptions marks bad text as discarded, so a syntax error is left to
            // CheckJsonFiles and gets one line instead of two.
            const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
            if (json.is_discarded() || !text) continue;  // reported with the JSON files
            auto doc = SpriteAtlasLoader::ParseDocument(json, a, &why);
            if (!doc || !SpriteAtlasLoader::Build(*doc, a, &why)) Report(a, why);
        } else if (EndsWith(a, ".scene")) {
            auto doc = NodeDocument::Load(a, &why);
            if (!doc) {
                Report(a, why);
                continue;
            }
            if (doc->Kind() != DocumentKind::Scene) {
                Report(a, "not a scene document");
                continue;
            }
            // Built into a scene that is never loaded: no hook runs.
            Scene scratch("Validate");
            // The builder is declared after the scratch scene and so is destroyed before it.
            DocumentBuilder builder(doc, &scratch, nullptr);
            // The largest size_t as budget makes a single Step build all the nodes and resolve the
            // references. Activate is not called, so the roots stay inactive.
            builder.Step(static_cast<size_t>(-1));
            if (builder.Failed())
                Report(a, builder.Error());
            else
                ++_documents;
        }
    }
}

// Templates and scenes are not in the list because CheckDocuments already loads them.
void ContentValidator::CheckJsonFiles() {
    static constexpr std::string_view kJson[] = {".json", ".asset", ".spriteatlas", ".fontset"};
    for (auto& a : _addresses) {
        if (std::none_of(std::begin(kJson), std::end(kJson),
                         [&](std::string_view e) { return EndsWith(a, e); }))
            continue;
        auto text = AssetPaths::ReadText(a);
        if (!text) {
            Report(a, "cannot be read");
            continue;
        }
        try {
            // The throwing parser is used here for its exception text, which goes into the report.
            const auto parsed = nlohmann::json::parse(*text);
            (void)parsed;
        } catch (const nlohmann::json::exception& e) {  // a syntax error or a number out of range
            Report(a, std::string("not valid JSON: ") + e.what());
        }
    }
}

// A plain text search, so the word is reported wherever it stands in the file, whether as an
// attribute or inside a style.
void ContentValidator::CheckSvgFiles() {
    for (auto& a : _addresses) {
        if (!EndsWith(a, ".svg")) continue;
        auto text = AssetPaths::ReadText(a);
        if (!text) {
            Report(a, "cannot be read");
            continue;
        }
        // SDL_image's rasteriser reads memory it never wrote when it cuts a
        // stroke into dashes: the sprite gets stray lines and blocks that
        // differ from run to run.
        if (text->find("stroke-dasharray") != std::string::npos)
            Report(a,
                   "uses stroke-dasharray, which the SVG rasteriser draws with stray marks; draw each dash "
                   "as a path of its own");
    }
}

void ContentValidator::CheckMediaFiles() {
    const bool ttf = TTF_WasInit() > 0 || TTF_Init() == 0;
    for (auto& a : _addresses) {
        const bool font = EndsWith(a, ".ttf") || EndsWith(a, ".otf");
        const bool sound = EndsWith(a, ".wav");
        if (!font && !sound) continue;
        auto path = AssetPaths::Resolve(a);
        if (!path) continue;  // reported with the addresses
        if (font && ttf) {
            // The font is opened only to see whether it can be, then closed at once; 16 is just a
            // size to open it with.
            TTF_Font* f = TTF_OpenFont(path->c_str(), 16);
            if (!f)
                Report(a, std::string("is not a font that can be opened: ") + TTF_GetError());
            else
                TTF_CloseFont(f);
        }
        if (sound) {
            SDL_AudioSpec spec{};
            Uint8* buffer = nullptr;
            Uint32 length = 0;
            // SDL hands over a buffer only on success, so only that branch frees one.
            if (!SDL_LoadWAV(path->c_str(), &spec, &buffer, &length))
                Report(a, std::string("is not a sound that can be decoded: ") + SDL_GetError());
            else
                SDL_FreeWAV(buffer);
        }
    }
    if (ttf) TTF_Quit();
}

// Compares both ways: shipped entries need a file, and files found need an entry. A missing
// catalogue is a fault only when requireCatalog is set.
void ContentValidator::CheckCatalog(const std::string& assetRoot) {
    const std::string file = Files::Join(assetRoot, Catalog::kFileName);
    // The build writes the catalogue beside the content; a source tree has none.
    if (!Files::Exists(file)) {
        if (requireCatalog) Report(file, "is missing: no content loads by address without it");
        return;
    }
    auto text = Files::ReadAll(file);
    std::string why;
    auto catalog = text ? Catalog::Parse(*text, &why) : std::nullopt;
    if (!catalog) {
        // When the file could not be read nothing was parsed and `why` is empty, so the message is
        // chosen by `text`.
        Report(file, text ? why : std::string("cannot be read"));
        return;
    }
    for (const auto& e : catalog->Entries()) {
        if (e.remote) continue;  // downloaded into the data dir, not shipped
        auto path = AssetPaths::Resolve(e.address);
        if (!path || !Files::Exists(*path))
            Report(e.address, "is in the catalogue but not in the asset root");
    }
    // A remote entry whose file does lie in the root passes here, since Find takes no account of
    // the flag.
    for (const auto& a : _addresses)
        if (!catalog->Find(a)) Report(a, "is not in the catalogue");
}

}  // namespace engine
