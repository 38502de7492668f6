/*
 * Loads assets through one cached handle per address and builds node instances and sprites on top
 * of them. Typed loads pass through LoadCore, which starts a load, joins one in flight or answers
 * from a finished handle, and Complete then delivers the result. A new address starts with a count
 * of 1 and each instance handed out adds 1; when ReleaseRef brings the count to 0, the asset is
 * unloaded. Instances are recorded by id so that RecycleInstance can find their address again.
 * Atlases are kept in a separate cache.
 */
#include "framework/ResourceManager.h"
#include "framework/FrameworkStart.h"

#include "engine/assets/AssetPaths.h"
#include "framework/GameLogger.h"

namespace Orlenta {

bool ResourceManager::IsValidPath(const std::string& path) {
    return !path.empty() && engine::AssetPaths::IsSafeAddress(path);
}

engine::Routine ResourceManager::Init(engine::AssetSystem& assets) {
    _instancePool = std::make_unique<ResInstancePool>();
    LoadHandle init = assets.Initialize();
    co_await engine::WaitForOperation{init};
    if (init->Failed()) GameLogger::LogError("资产系统初始化失败 ---> {0}！", init->Error());
}

void ResourceManager::LogMismatch(const std::string& path, const std::string& typeName) {
    GameLogger::LogError("资产加载失败 ---> 资产【{0}】与类型【{1}】不匹配！", path, typeName);
}

void ResourceManager::LogInvalidSprite(const std::string& atlasPath, const std::string& spriteName) {
    GameLogger::LogError("精灵图加载失败 ---> 图集【" + atlasPath + "】或图片【" + spriteName + "】不合法！");
}

// Only the call that starts a load creates the count entry and raises the loading count; joining
// or reusing a handle changes neither. On an invalid path or a finished handle, deliver runs
// before this returns, so callers must be ready for a callback inside the call.
ResourceManager::LoadHandle ResourceManager::LoadCore(const std::string& path, Deliver deliver,
                                                      bool autoUnload) {
    if (!IsValidPath(path)) {
        deliver(nullptr);
        GameLogger::LogError("资产加载失败 ---> 资产【" + path + "】不合法！");
        return nullptr;
    }
    auto it = _handleCache.find(path);
    if (it == _handleCache.end()) {
        // Keeps an existing entry, such as one left by a failed load, instead of resetting it to
        // 1.
        _assetRefCount.try_emplace(path, 1);
        ++_assetLoadingCount;
        LoadHandle handle = engine::AssetSystem::Get().Load(path);
        // Cached before the callback is attached, so Complete can find the entry whenever it runs.
        _handleCache.emplace(path, handle);
        handle->OnCompleted(
            [this, path, deliver = std::move(deliver), autoUnload](engine::AssetOperation& op) {
                --_assetLoadingCount;
                Complete(path, op, deliver, autoUnload);
            });
        return handle;
    }
    LoadHandle handle = it->second;
    // A finished handle answers at once; autoUnload has no effect on this branch.
    if (handle->IsDone()) {
        deliver(handle->Succeeded() ? handle.get() : nullptr);
        return handle;
    }
    handle->OnCompleted([this, path, deliver = std::move(deliver), autoUnload](engine::AssetOperation& op) {
        Complete(path, op, deliver, autoUnload);
    });
    return handle;
}

void ResourceManager::Complete(const std::string& path, engine::AssetOperation& op, const Deliver& deliver,
                               bool autoUnload) {
    if (!op.Succeeded()) {
        GameLogger::LogError("资产加载失败 ---> {0}！", op.Error());
        // The failed handle is still cached here, so a request for the same path made inside
        // deliver gets none instead of starting a new load. The comparison with op below protects
        // a newer load that may have replaced the entry by then.
        deliver(nullptr);
        // The failed load is forgotten (its count entry stays) so the next request starts again.
        if (auto it = _handleCache.find(path); it != _handleCache.end() && it->second.get() == &op)
            _handleCache.erase(it);
        return;
    }
    // Deliver comes first: the callback must receive the asset before autoUnload releases its
    // handle.
    deliver(&op);
    if (autoUnload) UnLoadAsset(path);
}

// Unloads whatever the reference count is, so a direct call also drops an asset whose instances
// are still in use. A load in flight is refused with an error line and keeps its entries.
void ResourceManager::UnLoadAsset(const std::string& path) {
    auto it = _handleCache.find(path);
    if (it == _handleCache.end()) return;
    if (!it->second->IsDone()) {
        GameLogger::LogError("卸载资产失败 ---> 资产【" + path + "正在加载中！】");
        return;
    }
    // The handle is moved out and both entries are erased before Release, so the address already
    // reads as not loaded while it is being released.
    LoadHandle handle = std::move(it->second);
    _handleCache.erase(it);
    _assetRefCount.erase(path);
    handle->Release();
}

// Example: a load sets the count to 1 and one instance makes it 2. Destroying that instance brings
// it back to 1, so the asset stays loaded until one more ReleaseRef or an UnLoadAsset. An address
// without an entry is ignored.
void ResourceManager::ReleaseRef(const std::string& path) {
    auto it = _assetRefCount.find(path);
    if (it == _assetRefCount.end()) return;
    if (--it->second <= 0) UnLoadAsset(path);
}

bool ResourceManager::IsLoading(const std::string& path) const {
    auto it = _handleCache.find(path);
    return it != _handleCache.end() && !it->second->IsDone();
}

int32_t ResourceManager::RefCount(const std::string& path) const {
    auto it = _assetRefCount.find(path);
    return it == _assetRefCount.end() ? -1 : it->second;
}

// Takes a pooled instance first, else builds one from an asset that has already loaded; it never
// starts a load itself. The callback also runs with null when neither source gives an instance.
engine::Node* ResourceManager::ExcuteInstantiate(const std::string& path, engine::Node* parent,
                                                 const std::function<void(engine::Node*)>& callback,
                                                 bool active) {
    if (!_instancePool) _instancePool = std::make_unique<ResInstancePool>();
    engine::Node* instance = _instancePool->Fetch(path);
    if (!instance) {
        // Looked up after Fetch, because dropping dead nodes there can release the last reference
        // and unload this address.
        auto it = _handleCache.find(path);
        if (it != _handleCache.end() && it->second->IsDone() && it->second->Succeeded()) {
            if (auto prefab = it->second->ResultAs<engine::TemplateAsset>())
                instance = prefab->Instantiate(parent, active);
        }
    }
    if (instance) {
        _objectInstanceIdKeyDic[instance->GetInstanceId()] = path;
        // Creates the entry from 0 when the address was unloaded while an instance was still
        // pooled, which gives a count of 1.
        _assetRefCount[path] += 1;
        instance->SetActive(active);
        instance->SetParent(parent, true);
    }
    if (callback) callback(instance);
    return instance;
}

// A finished handle instantiates at once, so the callback runs before this returns. Otherwise the
// work waits for the load in flight or for a new one, and a failed load calls back with null.
ResourceManager::LoadHandle ResourceManager::InstantiateAsync(const std::string& path, engine::Node* parent,
                                                              std::function<void(engine::Node*)> callback,
                                                              bool active) {
    engine::Ref<engine::Node> parentRef(parent);
    // A parent that went away meanwhile gets nothing: the instance would have nowhere to go.
    auto run = [this, path, parentRef, callback, active]() {
        // Set but no longer resolving means the parent was destroyed; a ref that was never set
        // means the caller wanted no parent, and that is allowed.
        if (parentRef.IsSet() && !parentRef.Get()) {
            if (callback) callback(nullptr);
            return;
        }
        ExcuteInstantiate(path, parentRef.Get(), callback, active);
    };
    if (auto it = _handleCache.find(path); it != _handleCache.end()) {
        LoadHandle handle = it->second;
        if (handle->IsDone()) {
            ExcuteInstantiate(path, parent, callback, active);
        } else {
            handle->OnCompleted([run, callback](engine::AssetOperation& op) {
                if (!op.Succeeded()) {
                    if (callback) callback(nullptr);
                    return;
                }
                run();
            });
        }
        return handle;
    }
    return LoadAssetAsync<engine::TemplateAsset>(
        path,
        [run, callback](std::shared_ptr<engine::TemplateAsset> prefab) {
            if (!prefab) {
                if (callback) callback(nullptr);
                return;
            }
            run();
        },
        false);
}

// Blocks until the address has loaded. A failed load leaves no cached handle, so ExcuteInstantiate
// then gives null unless the pool holds an instance.
engine::Node* ResourceManager::Instantiate(const std::string& path, engine::Node* parent, bool active) {
    auto it = _handleCache.find(path);
    if (it == _handleCache.end()) {
        LoadHandle handle = LoadAssetAsync<engine::TemplateAsset>(path, {}, false);
        if (!handle) return nullptr;
        handle->WaitForCompletion();
    } else if (!it->second->IsDone()) {
        // An own copy of the handle, since a failed load erases the cache entry during the wait.
        LoadHandle handle = it->second;
        handle->WaitForCompletion();
    }
    return ExcuteInstantiate(path, parent, nullptr, active);
}

// The record is erased once the instance is handed over. Recycling the same instance twice
// therefore ends in the error branch, which destroys it, and Fetch later skips the dead node.
void ResourceManager::RecycleInstance(engine::Node* instance, bool forceDestroy) {
    if (!instance) return;
    auto it = _objectInstanceIdKeyDic.find(instance->GetInstanceId());
    if (it != _objectInstanceIdKeyDic.end()) {
        const std::string address = it->second;
        if (!_instancePool) _instancePool = std::make_unique<ResInstancePool>();
        _instancePool->Recycle(address, instance, forceDestroy);
        _objectInstanceIdKeyDic.erase(instance->GetInstanceId());
        return;
    }
    GameLogger::LogError("回收实例错误 ---> 实例【" + instance->Name() + "】非资源管理器加载！");
    engine::Destroy(instance);
}

// Unlike LoadAsset, a failure here also calls FrameworkStart::Stop. That is why callers check the
// path first: a bad argument only logs.
std::shared_ptr<engine::SpriteAtlas> ResourceManager::LoadAtlasBlocking(const std::string& atlasPath) {
    LoadHandle handle = LoadAssetAsync<engine::SpriteAtlas>(atlasPath, {}, false);
    std::shared_ptr<engine::SpriteAtlas> atlas;
    if (handle) {
        handle->WaitForCompletion();
        if (handle->Succeeded()) atlas = handle->ResultAs<engine::SpriteAtlas>();
    }
    if (!atlas) {
        GameLogger::LogError("图集加载失败 ---> 图集【" + atlasPath + "】!");
        FrameworkStart::Stop(atlasPath + " could not be loaded");
    }
    return atlas;
}

std::shared_ptr<engine::Sprite> ResourceManager::LoadSprite(const std::string& atlasPath,
                                                            const std::string& spriteName) {
    if (atlasPath.empty() || spriteName.empty() || !IsValidPath(atlasPath) ||
        !engine::AssetPaths::IsSafeName(spriteName)) {
        LogInvalidSprite(atlasPath, spriteName);
        return nullptr;
    }
    auto it = _spriteHandleCache.find(atlasPath);
    if (it == _spriteHandleCache.end()) {
        auto atlas = LoadAtlasBlocking(atlasPath);
        if (!atlas) return nullptr;
        // An asynchronous request for the same atlas may have filled the entry during the wait;
        // try_emplace then keeps it.
        it = _spriteHandleCache.try_emplace(atlasPath, std::move(atlas)).first;
    }
    return it->second.Get(spriteName);
}

// With the atlas cached, the callback runs before this returns; otherwise it runs when the load
// lands.
void ResourceManager::LoadSpriteAsync(const std::string& atlasPath, const std::string& spriteName,
                                      std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (atlasPath.empty() || spriteName.empty() || !IsValidPath(atlasPath) ||
        !engine::AssetPaths::IsSafeName(spriteName)) {
        LogInvalidSprite(atlasPath, spriteName);
        if (callback) callback(nullptr);
        return;
    }
    if (auto it = _spriteHandleCache.find(atlasPath); it != _spriteHandleCache.end()) {
        if (callback) callback(it->second.Get(spriteName));
        return;
    }
    LoadAssetAsync<engine::SpriteAtlas>(
        atlasPath,
        [this, atlasPath, spriteName, callback](std::shared_ptr<engine::SpriteAtlas> atlas) {
            if (!atlas) {
                GameLogger::LogError("图集加载失败 ---> 图集【" + atlasPath + "】!");
                FrameworkStart::Stop(atlasPath + " could not be loaded");
                if (callback) callback(nullptr);
                return;
            }
            // Two requests for sprites of one atlas share a single load: the first callback
            // creates the entry and the second reuses it.
            auto it = _spriteHandleCache.try_emplace(atlasPath, std::move(atlas)).first;
            if (callback) callback(it->second.Get(spriteName));
        },
        false);
}

void ResourceManager::PreLoadAtlas(const std::string& atlasPath) {
    if (atlasPath.empty() || !IsValidPath(atlasPath)) {
        GameLogger::LogError("精灵图加载失败 ---> 图集【" + atlasPath + "】");
        return;
    }
    if (_spriteHandleCache.count(atlasPath)) return;
    if (auto atlas = LoadAtlasBlocking(atlasPath))
        _spriteHandleCache.try_emplace(atlasPath, std::move(atlas));
}

// Loads started during the wait prolong it, as the condition reads the live count. The manager
// must outlive the routine.
engine::Routine ResourceManager::ClearAsync() {
    // A named wait: g++ 12 destroys a brace-initialised aggregate operand of co_await twice.
    const engine::WaitUntil landed{[this] { return _assetLoadingCount <= 0; }};
    co_await landed;
    Clear();
}

void ResourceManager::Clear() {
    // The pool goes first because its ReleaseRef calls need the counts and handles. An address
    // whose count reaches 0 here is unloaded and leaves the cache, so the loop below does not
    // release it again.
    if (_instancePool) _instancePool->Clear();
    auto handles = std::move(_handleCache);
    _handleCache.clear();
    for (auto& [path, handle] : handles) {
        // A load in flight never completes once released: it no longer counts as loading.
        if (!handle->IsDone()) --_assetLoadingCount;
        handle->Release();
    }
    // Records of instances still in use are kept, so these can be recycled later; ReleaseRef
    // ignores them while their address has no count.
    _assetRefCount.clear();
    for (auto& [path, atlasHandle] : _spriteHandleCache) {
        atlasHandle.Clear();
        atlasHandle.atlas.reset();
    }
    _spriteHandleCache.clear();
}

}  // namespace Orlenta
