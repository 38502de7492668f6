#pragma once
#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetOperation.h"
#include "engine/assets/Catalog.h"
#include "engine/core/TypeName.h"

namespace engine {

class Engine;

// What a loader is given: the address, its kind, the file and its bytes, and
// for JSON kinds the parsed document.
struct AssetSource {
    std::string_view address;
    AssetKind kind = AssetKind::Text;
    std::string_view path;
    std::string_view bytes;
    const nlohmann::json* json = nullptr;
};

// What a loader gives back: a value (a std::shared_ptr<T> in a std::any)
// with its type's name, or an error line.
struct LoadedAsset {
    std::any value;
    std::string typeName;
    std::string error;
    std::shared_ptr<TemplateAsset> templateView;  // set by Of() for TemplateAsset subclasses

    template <class T>
    static LoadedAsset Of(std::shared_ptr<T> v) {
        LoadedAsset r;
        if (!v) {
            r.error = "the loader produced nothing";
            return r;
        }
        r.typeName = TypeName<T>();
        // A template of a derived class can still be asked for as a TemplateAsset.
        if constexpr (std::is_base_of_v<TemplateAsset, T> && !std::is_same_v<T, TemplateAsset>)
            r.templateView = std::shared_ptr<TemplateAsset>(v);
        r.value = std::move(v);
        return r;
    }
    static LoadedAsset Error(std::string text) {
        LoadedAsset r;
        r.error = std::move(text);
        return r;
    }
};

using AssetLoader = std::function<LoadedAsset(const AssetSource& source)>;

// The asset system: the catalogue, loads by address (or alias) as
// operations, the download size and download of labelled remote assets, and
// the loaders of each kind. Operations finish on the main thread: in the
// per-frame pump (an Events frame hook of the current engine, added when the
// first operation starts) or in a blocking wait. Main thread only, except the
// copying of a download, which runs on a worker thread.
class AssetSystem {
public:
    static AssetSystem& Get();

    // Reads "catalog.json" from the asset root. Loads started before it run
    // it first.
    AssetHandle Initialize();
    bool IsInitialized() const { return _catalog.has_value(); }
    // Uses this catalogue (tests; a catalogue built elsewhere) and counts as initialised.
    void SetCatalog(Catalog catalog);
    // The catalogue; empty until initialised.
    const Catalog& GetCatalog() const;

    // Starts loading an address (or alias). Unsafe or unknown keys give an
    // operation that fails with the reason.
    AssetHandle Load(std::string_view key);

    // The bytes still to download for the keys (labels or addresses): the
    // sizes of their remote assets not yet in the download cache, each
    // counted once. A key that names nothing fails; a label with nothing
    // remote gives 0. The result is a std::shared_ptr<int64_t>.
    AssetHandle GetDownloadSize(std::vector<std::string> keys);
    // Union: every key's assets; None: only the first key's (like a lookup
    // that stops at the first key).
    enum class MergeMode { None, Union };
    // Copies the keys' remote assets that are missing from the content folder
    // into the download cache (on a worker thread). With autoRelease the
    // operation is released once its callbacks have run (status stays readable).
    AssetHandle Download(std::vector<std::string> keys, MergeMode mode = MergeMode::None,
                         bool autoRelease = false);

    // Where remote assets are copied from; defaults to "RemoteContent" beside the asset root.
    void SetRemoteContentFolder(std::string folder);
    std::string RemoteContentFolder() const;
    // Where downloaded assets are kept: "AssetCache" in the persistent data dir.
    std::string DownloadCacheFolder() const;
    bool IsDownloaded(const CatalogEntry& entry) const;
    // The file of an entry: in the asset root, or (remote) in the download cache.
    std::optional<std::string> FileOf(const CatalogEntry& entry) const;

    // Replaces the loader of a kind (the node-document builder sets the
    // template and scene loaders); an empty function restores the built-in one.
    void SetLoader(AssetKind kind, AssetLoader loader);
    // The loader the system uses for a kind by default.
    static LoadedAsset BuiltInLoad(const AssetSource& source);

    // Runs started work, polls background work and runs completion callbacks.
    void Pump();
    // Operations not yet done.
    size_t PendingCount() const;
    // Forgets the catalogue, every pending operation, the loaders and the
    // settings (tests; an engine that went away).
    void Reset();

    // Runs an operation's work now (used by the blocking wait).
    void RunNow(AssetOperation& op);

private:
    AssetSystem();
    friend class AssetOperation;
    void Enqueue(AssetHandle op);
    bool EnsureInitialized(std::string* error);
    std::vector<const CatalogEntry*> Resolve(const std::vector<std::string>& keys, MergeMode mode,
                                             std::string* error) const;
    // Copies one remote asset into the cache; safe to call from the worker.
    [[nodiscard]] static bool CopyRemote(const std::string& from, const std::string& to, std::string* error);
    struct LoadOp;
    struct InitOp;
    struct SizeOp;
    struct DownloadOp;

    std::optional<Catalog> _catalog;
    std::vector<AssetHandle> _queue;
    std::vector<AssetLoader> _loaders;
    std::string _remoteFolder;
    bool _pumping = false;
};

}  // namespace engine
