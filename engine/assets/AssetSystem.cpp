/*
 * Turns catalogue entries into loaded objects, and copies remote ones into a local cache, through
 * queued operations. A request only queues an operation; its Start runs later, from Pump or from
 * RunNow in a blocking wait, and first makes sure that the catalogue has been read. Start then
 * looks up its keys, finds the files and finishes with a value or an error line, except that a
 * download hands its copying to a worker thread and finishes in Poll. The operations reach the
 * catalogue, the loader table and the remote folder through the singleton, on the main thread; the
 * worker sees only its own operation's fields. Pump delivers the callbacks and drops operations
 * that have nothing left to do.
 */
#include "engine/assets/AssetSystem.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <system_error>
#include <thread>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/SpriteAtlasLoader.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/FontSet.h"

namespace engine {
namespace {

// "Assets/GameRes/a.png" becomes "GameRes/a.png", the part that the remote folder and the download
// cache have in common. An address without the prefix, or shorter than it, comes back unchanged.
std::string WithoutPrefix(std::string_view address) {
    if (address.substr(0, AssetPaths::kAddressPrefix.size()) == AssetPaths::kAddressPrefix)
        address.remove_prefix(AssetPaths::kAddressPrefix.size());
    return std::string(address);
}

// {"a", "b"} gives "a, b" and an empty list gives an empty string. The text serves as the
// operation's key in messages and is not split up again.
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string s;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) s += ", ";
        s += keys[i];
    }
    return s;
}

// Builds the set only when every face is usable: the first bad face fails the whole asset, so no
// partial set is returned. It needs src.json to be set.
LoadedAsset LoadFontSet(const AssetSource& src) {
    const nlohmann::json& doc = *src.json;
    // A document that is not an object takes the same path as one without "faces", so one check
    // reports both.
    const auto faces = doc.is_object() ? doc.find("faces") : doc.end();
    if (faces == doc.end() || !faces->is_array() || faces->empty())
        return LoadedAsset::Error(std::string(src.address) + ": \"faces\" must be a non-empty list");
    FontSetDescription description;
    // Returns an error line, or an empty string when all is well. A missing or empty optional
    // field is also fine and leaves `out` empty, so a face with only "regular" ends up with an
    // empty `bold`.
    auto resolve = [&](const nlohmann::json& face, const char* field, bool required,
                       std::string& out) -> std::string {
        auto it = face.find(field);
        if (it == face.end() || (it->is_string() && it->get<std::string>().empty())) {
            return required ? std::string(src.address) + ": every face needs a \"" + field + "\" file" : "";
        }
        if (!it->is_string()) return std::string(src.address) + ": \"" + field + "\" must be an address";
        std::string why;
        const std::string address = it->get<std::string>();
        // Checked apart from Resolve because Resolve gives no reason when it refuses. An address
        // that passes here but that Resolve still refuses, such as one without the prefix, is
        // reported as having no font file.
        if (!AssetPaths::IsSafeAddress(address, &why)) return std::string(src.address) + ": " + why;
        auto path = AssetPaths::Resolve(address);
        if (!path || !Files::Exists(*path)) return std::string(src.address) + ": no font file at " + address;
        out = *path;
        return "";
    };
    for (const auto& face : *faces) {
        if (!face.is_object())
            return LoadedAsset::Error(std::string(src.address) + ": every face must be an object");
        FontFaceFiles files;
        if (auto e = resolve(face, "regular", true, files.regular); !e.empty()) return LoadedAsset::Error(e);
        if (auto e = resolve(face, "bold", false, files.bold); !e.empty()) return LoadedAsset::Error(e);
        description.faces.push_back(std::move(files));
    }
    auto set = FontSet::Create(std::move(description));
    if (!set) return LoadedAsset::Error(std::string(src.address) + ": the font set could not be opened");
    return LoadedAsset::Of(std::move(set));
}

}  // namespace

// ---- Operations -------------------------------------------------------------

struct AssetSystem::LoadOp : AssetOperation {
    explicit LoadOp(std::string key) : AssetOperation(std::move(key)) {}
    // Does the whole load in one call, so the operation is finished when this returns. Each step
    // that can fail returns through Fail, which leaves later steps free to rely on the earlier
    // ones.
    void Start() override {
        AssetSystem& sys = AssetSystem::Get();
        std::string why;
        if (!AssetPaths::IsSafeAddress(Key(), &why)) return Fail(why);
        if (!sys.EnsureInitialized(&why)) return Fail("the asset system could not start: " + why);
        const CatalogEntry* entry = sys._catalog->Find(Key());
        if (!entry) return Fail("no asset at address '" + Key() + "' in the catalogue");
        // Key() may be an alias, so the entry's own address is used from here on. Address and kind
        // are copied because the entry belongs to the catalogue, while these are still needed
        // after a loader has run.
        const std::string address = entry->address;
        const AssetKind kind = entry->kind;
        // A remote asset that is not in the cache is fetched here, on the calling thread, and not
        // by a worker. Downloading it beforehand with Download spares the load this copy.
        if (entry->remote && !sys.IsDownloaded(*entry)) {
            const std::string from = Files::Join(sys.RemoteContentFolder(), WithoutPrefix(address));
            const std::string to = *sys.FileOf(*entry);
            if (!CopyRemote(from, to, &why)) return Fail(address + ": download failed: " + why);
        }
        auto path = sys.FileOf(*entry);
        if (!path) return Fail("unsafe address '" + address + "'");
        auto bytes = Files::ReadAll(*path);
        if (!bytes) return Fail("cannot read the file of '" + address + "'");
        nlohmann::json doc;
        if (AssetKindIsJson(kind)) {
            // With exceptions turned off, a syntax error gives a discarded value, which is tested
            // below.
            doc = nlohmann::json::parse(*bytes, nullptr, false);
            if (doc.is_discarded()) return Fail(address + ": not a valid JSON document");
        }
        // The source holds views and a pointer into locals of this call. A loader must copy
        // whatever its result keeps, as BuiltInLoad does.
        AssetSource src;
        src.address = address;
        src.kind = kind;
        src.path = *path;
        src.bytes = *bytes;
        src.json = AssetKindIsJson(kind) ? &doc : nullptr;
        LoadedAsset result;
        // Loaders can be supplied from outside, so anything they throw becomes a failure of this
        // one operation and does not escape into Pump.
        try {
            const AssetLoader& custom = sys._loaders[static_cast<size_t>(kind)];
            result = custom ? custom(src) : BuiltInLoad(src);
        } catch (const std::exception& e) {
            return Fail(address + ": " + e.what());
        } catch (...) {
            return Fail(address + ": the loader failed");
        }
        if (!result.error.empty()) return Fail(std::move(result.error));
        if (!result.value.has_value()) return Fail(address + ": the loader produced nothing");
        Succeed(std::move(result.value), std::move(result.typeName), std::move(result.templateView));
    }
};

struct AssetSystem::InitOp : AssetOperation {
    InitOp() : AssetOperation("catalog") {}
    void Start() override {
        std::string why;
        if (!AssetSystem::Get().EnsureInitialized(&why)) return Fail(why);
        // The result is a copy, so a later SetCatalog or Reset does not change what the caller
        // holds.
        Succeed(std::make_shared<Catalog>(*AssetSystem::Get()._catalog), TypeName<Catalog>());
    }
};

struct AssetSystem::SizeOp : AssetOperation {
    std::vector<std::string> keys;
    // The base class is initialised before `keys`, so JoinKeys reads `k` before it is moved from.
    // DownloadOp relies on the same order.
    explicit SizeOp(std::vector<std::string> k) : AssetOperation(JoinKeys(k)), keys(std::move(k)) {}
    void Start() override {
        AssetSystem& sys = AssetSystem::Get();
        std::string why;
        if (!sys.EnsureInitialized(&why)) return Fail("the asset system could not start: " + why);
        auto entries = sys.Resolve(keys, MergeMode::Union, &why);
        // Resolve reports failure through the text, not through the empty list, so `why` must
        // still be empty when it is passed in. EnsureInitialized leaves it untouched on success.
        if (!why.empty()) return Fail(why);
        int64_t total = 0;
        for (const CatalogEntry* e : entries)
            if (e->remote && !sys.IsDownloaded(*e)) total += e->size;
        Succeed(std::make_shared<int64_t>(total), "int64_t");
    }
};

struct AssetSystem::DownloadOp : AssetOperation {
    struct Job {
        std::string from, to;
        int64_t size = 0;
    };
    std::vector<std::string> keys;
    MergeMode mode;
    std::vector<Job> jobs;
    int64_t totalBytes = 0;
    // The worker advances this while the main thread reads it for the progress, hence the atomic.
    std::atomic<int64_t> doneBytes{0};
    std::atomic<bool> workerDone{false};
    std::atomic<bool> cancelled{false};
    std::string workerError;  // written by the worker before workerDone
    std::thread worker;

    DownloadOp(std::vector<std::string> k, MergeMode m)
        : AssetOperation(JoinKeys(k)), keys(std::move(k)), mode(m) {}
    // The worker uses this object through a plain pointer, so it must have ended before the fields
    // go away; destroying a joinable std::thread would also terminate the program. The join can
    // block until the file being copied is finished.
    ~DownloadOp() override {
        cancelled = true;
        if (worker.joinable()) worker.join();
    }
    bool WorksInBackground() const override { return true; }
    // Moves in whole files, weighted by catalogue size: with files of 300 and 700 bytes it goes 0,
    // 0.3, 1. When the sizes add up to nothing it stays at 0 until the operation is done.
    float PercentComplete() const override {
        if (IsDone()) return 1.0f;
        if (totalBytes <= 0) return 0.0f;
        return static_cast<float>(doneBytes.load()) / static_cast<float>(totalBytes);
    }
    void Start() override {
        AssetSystem& sys = AssetSystem::Get();
        std::string why;
        if (!sys.EnsureInitialized(&why)) return Fail("the asset system could not start: " + why);
        auto entries = sys.Resolve(keys, mode, &why);
        if (!why.empty()) return Fail(why);
        const std::string source = sys.RemoteContentFolder();
        for (const CatalogEntry* e : entries) {
            if (!e->remote || sys.IsDownloaded(*e)) continue;
            // Paths and sizes are copied into the job, so the worker never touches the catalogue
            // or the settings, which the main thread may change meanwhile.
            jobs.push_back({Files::Join(source, WithoutPrefix(e->address)), *sys.FileOf(*e), e->size});
            totalBytes += e->size;
        }
        // With nothing to copy no thread is started, and Poll returns early because the operation
        // is already finished.
        if (jobs.empty()) return Succeed(std::make_shared<int64_t>(0), "int64_t");
        worker = std::thread([this] {
            for (const Job& job : jobs) {
                // Cancelling takes effect between files. Files already copied stay in the cache,
                // so a later download skips them.
                if (cancelled) {
                    workerError = "the download was cancelled";
                    break;
                }
                std::string error;
                if (!CopyRemote(job.from, job.to, &error)) {
                    workerError = error;
                    break;
                }
                doneBytes += job.size;
            }
            // Must stay the last step: Poll reads workerError only after it has seen this flag,
            // which makes the plain string safe to pass between the threads.
            workerDone = true;
        });
    }
    // Succeed and Fail are called here and not in the worker, which keeps the result and status on
    // the main thread. The Finished check comes first because a second join would throw.
    bool Poll() override {
        if (Finished()) return true;
        if (!workerDone) return false;
        worker.join();
        if (!workerError.empty())
            Fail("download of " + Key() + " failed: " + workerError);
        else
            Succeed(std::make_shared<int64_t>(doneBytes.load()), "int64_t");
        return true;
    }
    void OnReleased() override {
        if (!Finished()) cancelled = true;
    }
};

// ---- AssetSystem ------------------------------------------------------------

AssetSystem& AssetSystem::Get() {
    static AssetSystem system;
    return system;
}

// One slot for each kind, indexed by the enum value; an empty slot means the built-in loader. A
// new kind needs kAssetKindCount raised as well.
AssetSystem::AssetSystem() : _loaders(kAssetKindCount) {}

AssetHandle AssetSystem::Initialize() {
    auto op = std::make_shared<InitOp>();
    Enqueue(op);
    return op;
}

void AssetSystem::SetCatalog(Catalog catalog) {
    _catalog = std::move(catalog);
}

// Before initialisation this refers to a shared empty catalogue. That reference does not turn into
// the real one later, so ask again after initialising.
const Catalog& AssetSystem::GetCatalog() const {
    static const Catalog empty;
    return _catalog ? *_catalog : empty;
}

// A bad key is not noticed here: the caller still gets a handle, and the error appears on it once
// Start has run.
AssetHandle AssetSystem::Load(std::string_view key) {
    auto op = std::make_shared<LoadOp>(std::string(key));
    Enqueue(op);
    return op;
}

AssetHandle AssetSystem::GetDownloadSize(std::vector<std::string> keys) {
    auto op = std::make_shared<SizeOp>(std::move(keys));
    Enqueue(op);
    return op;
}

AssetHandle AssetSystem::Download(std::vector<std::string> keys, MergeMode mode, bool autoRelease) {
    auto op = std::make_shared<DownloadOp>(std::move(keys), mode);
    op->SetAutoRelease(autoRelease);
    Enqueue(op);
    return op;
}

void AssetSystem::SetRemoteContentFolder(std::string folder) {
    _remoteFolder = std::move(folder);
}

// The default lies next to the asset root: "/game/Data" gives "/game/RemoteContent".
std::string AssetSystem::RemoteContentFolder() const {
    if (!_remoteFolder.empty()) return _remoteFolder;
    const std::filesystem::path root(AppInfo::AssetRoot());
    return (root.parent_path() / "RemoteContent").string();
}

std::string AssetSystem::DownloadCacheFolder() const {
    return Files::Join(AppInfo::PersistentDataPath(), "AssetCache");
}

// For a remote entry this is where the cached file belongs, whether or not it exists yet;
// IsDownloaded tells which.
std::optional<std::string> AssetSystem::FileOf(const CatalogEntry& entry) const {
    if (!AssetPaths::IsSafeAddress(entry.address)) return std::nullopt;
    if (entry.remote) return Files::Join(DownloadCacheFolder(), WithoutPrefix(entry.address));
    return AssetPaths::Resolve(entry.address);
}

// The size is the only test of a cached file: with 1000 in the catalogue, a file of 600 bytes
// counts as missing and is copied again. A catalogue size of 0 or less accepts a file of any
// length. The error_code form reports a missing file without throwing.
bool AssetSystem::IsDownloaded(const CatalogEntry& entry) const {
    if (!entry.remote) return true;
    auto path = FileOf(entry);
    if (!path) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec) return false;
    return entry.size <= 0 || static_cast<int64_t>(size) == entry.size;
}

// Uses nothing but its arguments, which is what lets the worker call it. The whole file is held in
// memory during the copy.
bool AssetSystem::CopyRemote(const std::string& from, const std::string& to, std::string* error) {
    auto bytes = Files::ReadAll(from);
    if (!bytes) {
        if (error) *error = "cannot read " + from;
        return false;
    }
    const std::string folder = std::filesystem::path(to).parent_path().string();
    if (!Files::MakeDirs(folder)) {
        if (error) *error = "cannot make " + folder;
        return false;
    }
    return Files::WriteAtomic(to, *bytes, error);
}

// Collects entries in the order first met, each once, so an asset carrying two of the keys is
// neither counted nor copied twice. One unknown key fails the whole request. `error` must not be
// null and a catalogue must be present. The pointers lead into that catalogue and should not be
// kept after it is replaced.
std::vector<const CatalogEntry*> AssetSystem::Resolve(const std::vector<std::string>& keys, MergeMode mode,
                                                      std::string* error) const {
    std::vector<const CatalogEntry*> out;
    std::set<const CatalogEntry*> seen;
    if (keys.empty()) {
        *error = "no keys were given";
        return out;
    }
    for (const std::string& key : keys) {
        auto found = _catalog->Locations(key);
        if (found.empty()) {
            *error = "no asset carries the key '" + key + "'";
            return {};
        }
        for (const CatalogEntry* e : found)
            if (seen.insert(e).second) out.push_back(e);
        // With None, keys after the first are not looked up, so an unknown one among them goes
        // unnoticed.
        if (mode == MergeMode::None) break;
    }
    return out;
}

// A failure leaves the catalogue unset, so the next operation tries the file again. Once a
// catalogue is there, read or given by SetCatalog, the file is not read.
bool AssetSystem::EnsureInitialized(std::string* error) {
    if (_catalog) return true;
    const std::string path = Files::Join(AppInfo::AssetRoot(), Catalog::kFileName);
    auto text = Files::ReadAll(path);
    if (!text) {
        if (error) *error = "no catalogue at " + path;
        return false;
    }
    std::string why;
    auto catalog = Catalog::Parse(*text, &why);
    if (!catalog) {
        if (error) *error = path + ": " + why;
        return false;
    }
    _catalog = std::move(*catalog);
    return true;
}

void AssetSystem::SetLoader(AssetKind kind, AssetLoader loader) {
    const auto i = static_cast<size_t>(kind);
    if (i < _loaders.size()) _loaders[i] = std::move(loader);
}

// Does not look at the loader table, so a replacement loader can call it without ending up in
// itself. The JSON kinds use src.json without checking it for null.
LoadedAsset AssetSystem::BuiltInLoad(const AssetSource& src) {
    const std::string address(src.address);
    switch (src.kind) {
        case AssetKind::Text:
            return LoadedAsset::Of(std::make_shared<TextAsset>(TextAsset{address, std::string(src.bytes)}));
        case AssetKind::Config: {
            if (!src.json->is_object())
                return LoadedAsset::Error(address + ": a configuration asset must be an object");
            auto c = std::make_shared<ConfigAsset>();
            c->address = address;
            // "$type" is optional; without it typeName stays empty. It is also kept in `data`,
            // which receives the whole document.
            if (auto t = src.json->find("$type"); t != src.json->end()) {
                if (!t->is_string()) return LoadedAsset::Error(address + ": \"$type\" must be a class name");
                c->typeName = t->get<std::string>();
            }
            c->data = *src.json;
            return LoadedAsset::Of(std::move(c));
        }
        case AssetKind::Template:
        case AssetKind::Scene:
            // Without a loader of their own, templates and scenes stay plain JSON, so
            // ResultAs<TemplateAsset> gives null for them.
            return LoadedAsset::Of(std::make_shared<JsonDocument>(JsonDocument{address, *src.json}));
        case AssetKind::SpriteAtlas: {
            std::string why;
            auto doc = SpriteAtlasLoader::ParseDocument(*src.json, address, &why);
            if (!doc) return LoadedAsset::Error(why);
            auto atlas = SpriteAtlasLoader::Build(*doc, address, &why);
            if (!atlas) return LoadedAsset::Error(why);
            return LoadedAsset::Of(std::move(atlas));
        }
        case AssetKind::AudioClip:
            return LoadedAsset::Of(std::make_shared<AudioClipData>(
                AudioClipData{address, std::string(src.path), std::string(src.bytes)}));
        case AssetKind::FontSet:
            return LoadFontSet(src);
        case AssetKind::Font:
            return LoadedAsset::Of(std::make_shared<FontFile>(FontFile{address, std::string(src.path)}));
        case AssetKind::Image: {
            std::string why;
            const bool svg = AssetKindFromAddress(address) == AssetKind::Image && address.size() > 4 &&
                             (address.ends_with(".svg") || address.ends_with(".SVG"));
            auto img = SpriteAtlasLoader::DecodeImage(src.bytes, svg, &why);
            if (!img) return LoadedAsset::Error(address + ": " + why);
            auto tex = Texture::FromPixels(img->width, img->height, std::move(img->rgba), address);
            if (!tex) return LoadedAsset::Error(address + ": the image is too large");
            return LoadedAsset::Of(std::move(tex));
        }
    }
    return LoadedAsset::Error(address + ": unknown kind");
}

void AssetSystem::Enqueue(AssetHandle op) {
    // The engine pumps the queue at the start of each frame.
    _queue.push_back(std::move(op));
}

// Finishes the work but runs no callbacks; that is left to the caller. It does nothing for an
// operation that is released or finished.
void AssetSystem::RunNow(AssetOperation& op) {
    if (op._released || op._finished) return;
    if (!op._started) {
        // Set before the call, so that a Pump or a wait entered from inside Start does not start
        // the same work again.
        op._started = true;
        op.Start();
    }
    while (!op.Poll()) {
        // Work that neither finished in Start nor runs in the background would never be done by
        // waiting, so the loop gives up instead of spinning for ever.
        if (!op.WorksInBackground()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AssetSystem::Pump() {
    // A callback or loader that calls Pump gets back at once, and the outer pass carries on.
    if (_pumping) return;
    _pumping = true;
    // Start and callbacks may queue new operations, which can move the queue's storage. The copy
    // keeps the loop valid and the operations alive; new ones wait for the next pump.
    const std::vector<AssetHandle> snapshot = _queue;
    for (const AssetHandle& op : snapshot) {
        if (op->_released && !op->_delivering) continue;
        if (!op->_started) {
            op->_started = true;
            op->Start();
        }
        if (!op->_finished && !op->Poll()) continue;
        // An operation already in the middle of its callbacks, for example in a blocking wait that
        // led here, is not delivered a second time. One that is done comes round again only if it
        // has gained new callbacks.
        if (!op->_delivering && (!op->_done || !op->_callbacks.empty())) op->Deliver();
    }
    // An operation still running its callbacks stays queued even when released, since the code
    // delivering it is still using it.
    std::erase_if(_queue, [](const AssetHandle& op) {
        if (op->_delivering) return false;
        if (op->_released) return true;
        return op->_done && op->_callbacks.empty();
    });
    _pumping = false;
}

size_t AssetSystem::PendingCount() const {
    size_t n = 0;
    for (const auto& op : _queue)
        if (!op->_done && !op->_released) ++n;
    return n;
}

// Operations that callers still hold survive but are no longer pumped. Dropping the last handle of
// a running download waits for its worker. The loader slots are emptied, not removed, because
// loads index the table by kind.
void AssetSystem::Reset() {
    _queue.clear();
    _catalog.reset();
    for (auto& l : _loaders) l = nullptr;
    _remoteFolder.clear();
}

}  // namespace engine
