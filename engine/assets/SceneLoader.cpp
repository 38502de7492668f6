/*
 * Turns a scene name or address into a built, inactive scene and later swaps it in for the loaded
 * ones. LoadScene only records a request in _current; OnFrameStart reads the document in one frame
 * and builds nodes in slices over the following ones, and OnFrameEnd activates the result if that
 * was asked for. BuildNow runs the same steps in one call and leaves activation to its caller.
 * Both paths keep the scene and its DocumentBuilder together in a BuiltScene until the scene
 * manager takes the scene over.
 */
#include "engine/assets/SceneLoader.h"

#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// A function-local static exists from its first use, so a resolver can be set before any loader is
// made. All loaders share it.
std::function<std::optional<std::string>(std::string_view)>& Resolver() {
    static std::function<std::optional<std::string>(std::string_view)> r;
    return r;
}

void UnloadAllScenes(SceneManager& scenes) {
    // UnloadScene may change the manager's list, so the loop walks a copy of the pointers.
    std::vector<Scene*> loaded;
    for (auto& s : scenes.Scenes()) loaded.push_back(s.get());
    for (Scene* s : loaded) scenes.UnloadScene(s);
}

}  // namespace

// ---- BuiltScene

BuiltScene::~BuiltScene() {
    // Never loaded: no hook of its nodes ever ran, so dropping them is all.
    _builder.reset();
    // The scene goes after the builder, which holds raw pointers to it and its nodes.
    _owned.reset();
}

// Works once: the move empties _owned, so a second call returns null. Without an engine nothing
// has changed yet and the scene stays owned here.
Scene* BuiltScene::Activate(bool replaceLoaded) {
    Engine* e = Engine::Current();
    if (!e || !_owned) return nullptr;
    if (replaceLoaded) UnloadAllScenes(e->Scenes());
    Scene* scene = e->Scenes().AddScene(std::move(_owned), true);
    // The scene is already with the manager here, so the creation hooks run in a loaded, active
    // scene.
    _builder->Activate();
    _builder.reset();
    return scene;
}

// ---- SceneLoadOperation

float SceneLoadOperation::Progress() const {
    // A failed load also counts as 1, since Fail sets _done.
    if (_done) return 1.0f;
    // Zero until the document is read; with half the nodes built the result is 0.1 + 0.9 * 0.5 =
    // 0.55.
    if (!_built || !_built->_builder) return 0.0f;
    // Reading and checking the document is the first tenth.
    return 0.1f + 0.9f * _built->_builder->Progress();
}

void SceneLoadOperation::Activate() {
    _activate = true;
}

WaitUntil SceneLoadOperation::WaitDone() {
    // The captured shared pointer keeps the operation alive while a routine waits, even if the
    // caller drops its own.
    auto self = shared_from_this();
    return WaitUntil{[self] { return self->IsDone(); }};
}

WaitUntil SceneLoadOperation::WaitActivated() {
    auto self = shared_from_this();
    // A failed load never becomes activated, so failure must end the wait too.
    return WaitUntil{[self] { return self->IsActivated() || (self->IsDone() && !self->Succeeded()); }};
}

// ---- SceneLoader

// The engine drops its loader as it goes: a load still waiting goes with it.
SceneLoader::~SceneLoader() {
    if (_current && !_current->_activated) Fail(*_current, "the engine stopped");
}

SceneLoader* SceneLoader::For(Engine* engine) {
    return engine ? &engine->GetSceneLoader() : nullptr;
}

SceneLoader* SceneLoader::Current() {
    return For(Engine::Current());
}

void SceneLoader::SetAddressResolver(std::function<std::optional<std::string>(std::string_view)> resolver) {
    Resolver() = std::move(resolver);
}

std::optional<std::string> SceneLoader::SceneAddress(std::string_view key, std::string* error) {
    if (key.find('/') != std::string_view::npos) {
        std::string why;
        if (!AssetPaths::IsSafeAddress(key, &why)) {
            if (error) *error = why;
            return std::nullopt;
        }
        return std::string(key);
    }
    if (!AssetPaths::IsSafeName(key)) {
        if (error) *error = "the scene name '" + std::string(key) + "' is not a safe name";
        return std::nullopt;
    }
    // A resolver that returns none falls through to the catalogue, then to the folder rule.
    if (auto& r = Resolver())
        if (auto a = r(key)) return a;
    // The catalogue's aliases name the scenes ("Main" -> its document).
    if (AssetSystem::Get().IsInitialized()) {
        const std::string_view canonical = AssetSystem::Get().GetCatalog().Canonical(key);
        // Getting the key back unchanged means no alias applies.
        if (canonical != key) return std::string(canonical);
    }
    return std::string(kSceneFolder) + std::string(key) + ".scene";
}

std::string SceneLoader::SceneName(std::string_view key) {
    const size_t slash = key.rfind('/');
    std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
    // The size test leaves a bare ".scene" as it is rather than making an empty name.
    if (name.size() > 6 && name.substr(name.size() - 6) == ".scene") name.remove_suffix(6);
    return std::string(name);
}

std::unique_ptr<BuiltScene> SceneLoader::BuildNow(std::string_view key, std::string* error) {
    std::string why;
    auto address = SceneAddress(key, &why);
    std::shared_ptr<const NodeDocument> doc;
    if (!address) {
        why = "scene '" + std::string(key) + "': " + why;
    } else {
        doc = NodeDocument::Load(*address, &why);
        if (doc && doc->Kind() != DocumentKind::Scene) {
            why = *address + ": not a scene document";
            doc.reset();
        }
    }
    std::unique_ptr<BuiltScene> built;
    if (doc) {
        built.reset(new BuiltScene());
        built->_owned = std::make_unique<Scene>(SceneName(key));
        built->_scene = built->_owned.get();
        built->_builder = std::make_unique<DocumentBuilder>(doc, built->_scene, nullptr);
        // The largest size_t lifts the node limit, so this single step covers the whole document.
        built->_builder->Step(static_cast<size_t>(-1));
        if (built->_builder->Failed()) {
            why = built->_builder->Error();
            built.reset();
        }
    }
    if (!built) {
        Log::Error(why);
        if (error) *error = why;
    }
    return built;
}

// The error is taken by value because OnFrameStart passes the builder's own string, which dies
// with _built below.
void SceneLoader::Fail(SceneLoadOperation& op, std::string error) {
    op._error = std::move(error);
    op._done = true;
    op._built.reset();
    op._document.reset();
    Log::Error("scene load failed: " + op._error);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadScene(std::string_view key, bool activateOnLoad) {
    if (_current && !_current->_activated && !_current->_done)
        Fail(*_current, _current->_address + ": another scene load took its place");
    else if (_current && !_current->_activated && _current->Succeeded())
        Fail(*_current, _current->_address + ": another scene load took its place before it was activated");
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = SceneName(key);
    op->_activate = activateOnLoad;
    std::string why;
    auto address = SceneAddress(key, &why);
    if (!address) {
        op->_address = std::string(key);
        Fail(*op, "scene '" + std::string(key) + "': " + why);
        // The earlier load has already been failed above, so _current must not keep pointing at
        // it.
        _current.reset();
        return op;
    }
    op->_address = *address;
    _current = op;
    return op;
}

void SceneLoader::OnFrameStart() {
    // This copy keeps the operation alive after _current is reset below.
    auto op = _current;
    if (!op || op->_done) return;
    if (!op->_built) {
        std::string why;
        op->_document = NodeDocument::Load(op->_address, &why);
        if (op->_document && op->_document->Kind() != DocumentKind::Scene) {
            why = op->_address + ": not a scene document";
            op->_document.reset();
        }
        if (!op->_document) {
            Fail(*op, why);
            _current.reset();
            return;
        }
        op->_built.reset(new BuiltScene());
        op->_built->_owned = std::make_unique<Scene>(op->_name);
        op->_built->_scene = op->_built->_owned.get();
        op->_built->_builder = std::make_unique<DocumentBuilder>(op->_document, op->_built->_scene, nullptr);
        return;  // the build starts next frame: reading and checking took this one
    }
    DocumentBuilder& builder = *op->_built->_builder;
    // With the default of 64, a document of 200 plain nodes takes four frames: 64, 64, 64 and 8.
    builder.Step(nodesPerFrame);
    if (builder.Failed()) {
        Fail(*op, builder.Error());
        _current.reset();
        return;
    }
    // A finished operation stays in _current, so OnFrameEnd can activate it this frame or wait
    // until asked.
    if (builder.Done()) op->_done = true;
}

void SceneLoader::OnFrameEnd() {
    auto op = _current;
    if (!op || !op->_activate || !op->Succeeded() || op->_activated) return;
    // The end of the frame: no routine runs now, so the old scenes can go with theirs.
    op->_scene = op->_built->Activate(/*replaceLoaded=*/true);
    // The manager owns the scene by now, so this drops only the emptied holder.
    op->_built.reset();
    op->_document.reset();
    op->_activated = true;
    _current.reset();
}

}  // namespace engine
