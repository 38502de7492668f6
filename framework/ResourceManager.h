#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Node.h"
#include "engine/core/TypeName.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/task/Routine.h"
#include "framework/ResInstancePool.h"
#include "framework/Singleton.h"
#include "framework/SpriteAtlasHandle.h"

namespace Orlenta {

// The one door to the assets: at most one load per address, typed
// synchronous and asynchronous loads, instances of templates with their
// pool, reference counts per address, and the sprite atlas cache. Every
// failure writes one error line and yields none. Main thread only.
class ResourceManager : public Singleton<ResourceManager> {
public:
    using LoadHandle = engine::AssetHandle;

    // A routine: makes the instance pool, starts the asset system's own
    // initialisation and waits until it has completed.
    engine::Routine Init(engine::AssetSystem& assets = engine::AssetSystem::Get());

    // Starts (or joins) the load of `path`. `onComplete` gets the asset as a
    // T, or none. With autoUnload the address is unloaded right after the
    // onComplete of the load that started it. An empty or unsafe path calls
    // onComplete(none), writes its error line and gives an empty handle.
    template <class T>
    LoadHandle LoadAssetAsync(const std::string& path,
                              std::function<void(std::shared_ptr<T>)> onComplete = {},
                              bool autoUnload = false);
    // The asset as a T, or none; blocks until loaded. An invalid path gives
    // none at once (its error line written).
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& path);

    void UnLoadAsset(const std::string& path);
    void ReleaseRef(const std::string& path);

    LoadHandle InstantiateAsync(const std::string& path, engine::Node* parent,
                                std::function<void(engine::Node*)> callback, bool active = true);
    engine::Node* Instantiate(const std::string& path, engine::Node* parent = nullptr, bool active = true);
    engine::Node* ExcuteInstantiate(const std::string& path, engine::Node* parent,
                                    const std::function<void(engine::Node*)>& callback, bool active);
    void RecycleInstance(engine::Node* instance, bool forceDestroy = false);

    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& atlasPath, const std::string& spriteName);
    void LoadSpriteAsync(const std::string& atlasPath, const std::string& spriteName,
                         std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    void PreLoadAtlas(const std::string& atlasPath);

    engine::Routine ClearAsync();
    void Clear();

    // State, for tests and the developer panel.
    bool HasLoad(const std::string& path) const { return _handleCache.count(path) != 0; }
    bool IsLoading(const std::string& path) const;
    // The reference count of `path`; -1 when it has no entry.
    int32_t RefCount(const std::string& path) const;
    int32_t LoadingCount() const { return _assetLoadingCount; }
    bool HasAtlas(const std::string& atlasPath) const { return _spriteHandleCache.count(atlasPath) != 0; }
    size_t InstanceRecordCount() const { return _objectInstanceIdKeyDic.size(); }
    ResInstancePool* InstancePool() const { return _instancePool.get(); }

    // The empty-or-unsafe test of load paths.
    static bool IsValidPath(const std::string& path);

private:
    // Gets the operation when it succeeded, null when it failed or the path was invalid.
    using Deliver = std::function<void(engine::AssetOperation* op)>;
    LoadHandle LoadCore(const std::string& path, Deliver deliver, bool autoUnload);
    void Complete(const std::string& path, engine::AssetOperation& op, const Deliver& deliver,
                  bool autoUnload);
    static void LogMismatch(const std::string& path, const std::string& typeName);
    static void LogInvalidSprite(const std::string& atlasPath, const std::string& spriteName);
    // Loads an atlas and waits; none (with the atlas line) when it fails.
    std::shared_ptr<engine::SpriteAtlas> LoadAtlasBlocking(const std::string& atlasPath);

    template <class T>
    static Deliver Typed(const std::string& path, std::function<void(std::shared_ptr<T>)> onComplete) {
        return [path, onComplete = std::move(onComplete)](engine::AssetOperation* op) {
            std::shared_ptr<T> value;
            if (op) {
                value = op->ResultAs<T>();
                if (!value) LogMismatch(path, engine::TypeName<T>());
            }
            if (onComplete) onComplete(value);
        };
    }

    std::unordered_map<std::string, LoadHandle> _handleCache;
    std::unordered_map<std::string, SpriteAtlasHandle> _spriteHandleCache;
    std::unordered_map<std::string, int32_t> _assetRefCount;
    std::unordered_map<int32_t, std::string> _objectInstanceIdKeyDic;
    std::unique_ptr<ResInstancePool> _instancePool;
    int32_t _assetLoadingCount = 0;
};

template <class T>
ResourceManager::LoadHandle ResourceManager::LoadAssetAsync(
    const std::string& path, std::function<void(std::shared_ptr<T>)> onComplete, bool autoUnload) {
    return LoadCore(path, Typed<T>(path, std::move(onComplete)), autoUnload);
}

template <class T>
std::shared_ptr<T> ResourceManager::LoadAsset(const std::string& path) {
    LoadHandle handle = LoadAssetAsync<T>(path, {}, false);
    if (!handle) return nullptr;
    handle->WaitForCompletion();
    if (!handle->Succeeded()) return nullptr;
    return handle->template ResultAs<T>();
}

}  // namespace Orlenta
