/*
 * Gathers the drawables of all scenes, records them as one draw list per frame and replays that
 * list through SDL. AdvanceAnimations moves the registered objects. RecordFrame then collects the
 * scene items, filters and sorts them for each camera pass and keeps the resulting list, which
 * SubmitFrame plays without looking at the scenes again. RecordFrame also tells whether the
 * picture changed, which lets a caller leave out the submit. Cameras and animated objects are held
 * as plain pointers, so they must be unregistered before they are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"

namespace engine {
RenderSystem::RenderSystem(Engine* engine) : _engine(engine) {
    SortingLayers::EnsureLoaded();
}

RenderSystem* RenderSystem::For(Engine* engine) {
    return engine ? &engine->GetRenderSystem() : nullptr;
}

RenderSystem* RenderSystem::Current() {
    return For(Engine::Current());
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::RegisterCamera(Camera* camera) {
    // A second entry for the same camera would give it two passes in PassOrder, so duplicates are
    // dropped along with null.
    if (camera && std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end())
        _cameras.push_back(camera);
}

void RenderSystem::UnregisterCamera(Camera* camera) {
    std::erase(_cameras, camera);
}

void RenderSystem::RegisterAnimated(Animated* animated) {
    if (animated && std::find(_animated.begin(), _animated.end(), animated) == _animated.end())
        _animated.push_back(animated);
}

void RenderSystem::UnregisterAnimated(Animated* animated) {
    for (auto& a : _animated)
        if (a == animated) {
            // The slot is emptied, not erased, because an Advance may unregister objects while
            // AdvanceAnimations is looping. Erasing would shift the later entries down and the
            // loop would skip one.
            a = nullptr;
            _animatedDirty = true;
        }
}

void RenderSystem::AdvanceAnimations(float scaledDt, float unscaledDt) {
    // Components enabled during this pass start moving next frame.
    const size_t n = _animated.size();
    bool moving = false;
    // Goes by index because an Advance that registers an object can reallocate the vector. An
    // object that unregisters and registers again during the pass lands past n, so it is not
    // advanced twice.
    for (size_t i = 0; i < n; ++i)
        if (Animated* a = _animated[i]) {
            a->Advance(scaledDt, unscaledDt);
            moving = moving || a->IsMoving();
        }
    if (moving) KeepAwake();
    if (_animatedDirty) {
        // Empty slots are removed only here, once no loop is running over the list.
        std::erase(_animated, nullptr);
        _animatedDirty = false;
    }
}

void RenderSystem::CollectNode(Node* node) {
    // Returning here leaves out the whole subtree, so children of an inactive node are not drawn
    // even if they are active themselves.
    if (!node->ActiveSelf()) return;
    for (const auto& c : node->Components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (!d || !d->Enabled() || !d->IsCreated()) continue;
        // The tree number is taken before the children are visited, so a child draws over its
        // parent when layer and order are equal.
        Item item{d->SortingLayerIndex(), d->sortingOrder, _tree++, node->Layer(), d};
        (d->Space() == DrawSpace::Screen ? _screen : _world).push_back(item);
    }
    const size_t n = node->ChildCount();
    for (size_t i = 0; i < n; ++i) CollectNode(node->Child(i));
}

void RenderSystem::Collect(Engine& engine) {
    _world.clear();
    _screen.clear();
    _tree = 0;
    auto& scenes = engine.Scenes();
    for (const auto& s : scenes.Scenes())
        for (size_t i = 0; i < s->RootCount(); ++i) CollectNode(s->Root(i));
    // The persistent scene is collected last and gets the highest tree numbers, so it wins ties
    // against the other scenes.
    if (Scene* p = scenes.PersistentScene())
        for (size_t i = 0; i < p->RootCount(); ++i) CollectNode(p->Root(i));
}

void RenderSystem::DrawPass(const Camera* camera, const DrawView& view, std::vector<Item>& items) {
    auto less = [](const Item& a, const Item& b) {
        // Layer outranks order, and order outranks tree: (layer 1, order 5, tree 9) draws before
        // (layer 2, order 0, tree 3). Tree numbers are unique within a frame, so no two items tie
        // and the unstable std::sort still gives the same result each time.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.tree < b.tree;
    };
    // Items arrive in tree order, so a list that shares one layer and order passes this linear
    // check and is not sorted.
    if (!std::is_sorted(items.begin(), items.end(), less)) std::sort(items.begin(), items.end(), less);
    DrawContext ctx(_batcher, view);
    for (const Item& it : items) {
        it.drawable->Draw(ctx);
        ++_stats.drawables;
        if (_recording) _records.push_back({camera, it.drawable});
    }
    _batcher.Flush();
    _stats.culled += ctx.Culled();
}

const std::vector<RenderSystem::CameraPass>& RenderSystem::PassOrder() const {
    // Kept between frames: no allocation once warm.
    _bases.clear();
    for (Camera* c : _cameras)
        if (c->renderType == CameraRenderType::Base) {
            // By depth; equal depths keep their enabling order.
            auto at = _bases.end();
            while (at != _bases.begin() && (*(at - 1))->depth > c->depth) --at;
            // Inserting after the last camera of equal or lower depth keeps ties in order: A, B, C
            // with depths 1, 0, 1 become B, A, C.
            _bases.insert(at, c);
        }
    _passes.clear();
    for (Camera* base : _bases) {
        _passes.push_back({base, true});
        for (const Ref<Camera>& r : base->stack) {
            // Only enabled overlay cameras draw in a stack.
            Camera* o = r.Get();
            // An overlay listed in two stacks gets a pass in each, and one listed in no stack gets
            // none.
            if (o && o->renderType == CameraRenderType::Overlay &&
                std::find(_cameras.begin(), _cameras.end(), o) != _cameras.end())
                _passes.push_back({o, false});
        }
    }
    return _passes;
}

bool RenderSystem::RecordFrame(Renderer& renderer, Color clear) {
    Engine* engine = _engine;
    _stats = {};
    _records.clear();
    _batcher.SetRenderer(renderer.RawNative());
    _batcher.ResetCounters();
    _batcher.Begin(renderer.Width(), renderer.Height());
    if (engine && renderer.RawNative()) {
        _batcher.AddClear(clear);
        RecordScenes(*engine, renderer);
        _batcher.Flush();
    }
    _stats.drawCalls = _batcher.DrawCalls();
    _stats.triangles = _batcher.Triangles();
    // The list just made becomes the last one; the one before it is kept to compare.
    std::swap(_last, _batcher.Recorded());
    // After the swap the batcher holds the previous frame's list, so this compares new with old.
    // The first recording has nothing to compare with and counts as changed.
    const bool changed = _lastUnknown || !_last.SamePicture(_batcher.Recorded());
    _lastUnknown = false;
    return changed;
}

void RenderSystem::SubmitFrame(Renderer& renderer) {
    if (!renderer.RawNative()) return;
    const DrawList& list = _last;
    // The list begins with no clip on; the renderer may still hold the last frame's.
    if (_clipLeftOn) SDL_RenderSetClipRect(renderer.RawNative(), nullptr);
    _clipLeftOn = false;
    const DrawVertex* vertices = list.Vertices().data();
    const int* indices = list.Indices().data();
    const int stride = static_cast<int>(sizeof(DrawVertex));
    for (const DrawList::Command& c : list.Commands()) {
        using Kind = DrawList::Command::Kind;
        if (c.kind == Kind::Clear) {
            // The first clears take the place of the frame's pending one: the frame is filled once.
            renderer.ReplaceClear(
                Color{c.clear[0] / 255.0f, c.clear[1] / 255.0f, c.clear[2] / 255.0f, c.clear[3] / 255.0f});
            // Skips the Native() call below, which would carry out the pending clear. Clears in a
            // row at the start therefore only replace one another.
            continue;
        }
        SDL_Renderer* sdl = renderer.Native();  // a pending clear is done before anything is drawn
        if (c.kind == Kind::Clip) {
            const SDL_Rect r{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
            SDL_RenderSetClipRect(sdl, &r);
            // The list may end with this clip still on, so the flag outlives the call and the next
            // submit resets the clip first.
            _clipLeftOn = true;
        } else if (c.kind == Kind::NoClip) {
            SDL_RenderSetClipRect(sdl, nullptr);
            _clipLeftOn = false;
        } else {
            const DrawVertex* v = vertices + c.firstVertex;
            // Position, colour and texture coordinates are interleaved in DrawVertex, so all three
            // share one stride. Indices count from the command's first vertex, since v is passed
            // as the base.
            SDL_RenderGeometryRaw(sdl, c.texture, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r),
                                  stride, c.texture ? &v->u : nullptr, stride, c.vertexCount,
                                  indices + c.firstIndex, c.indexCount, sizeof(int));
        }
    }
}

void RenderSystem::RecordScenes(Engine& engine, const Renderer& renderer) {
    Collect(engine);

    const Vec2 ref{static_cast<float>(engine.Config().referenceWidth),
                   static_cast<float>(engine.Config().referenceHeight)};
    DrawView view;
    view.targetWidth = static_cast<float>(renderer.Width());
    view.targetHeight = static_cast<float>(renderer.Height());
    // Each axis is scaled on its own: a 1920 wide reference on a 960 wide target gives 0.5 across,
    // whatever the height gives.
    view.referenceToTarget = {view.targetWidth / ref.x, 0, 0, view.targetHeight / ref.y, 0, 0};

    auto drawCamera = [&](Camera* cam, bool isBase) {
        // Overlay cameras do not clear, or they would wipe what their base camera has just drawn.
        if (isBase && cam->clear == CameraClear::SolidColor) _batcher.AddClear(cam->backgroundColor);
        _pass.clear();
        for (const Item& it : _world) {
            const Camera* target = it.drawable->TargetCamera();
            // A drawable with a target camera is drawn by that camera alone, whatever its layer;
            // the others go by the camera's layer test.
            if (target ? target == cam : cam->SeesLayer(it.nodeLayer)) _pass.push_back(it);
        }
        view.camera = cam;
        view.toTarget = view.referenceToTarget * cam->WorldToScreenMatrix();
        DrawPass(cam, view, _pass);
        ++_stats.cameras;
    };

    _drawPasses = PassOrder();  // a copy that keeps its capacity: drawing never sees the list change
    for (const CameraPass& pass : _drawPasses) drawCamera(pass.camera, pass.isBase);

    view.camera = nullptr;
    view.toTarget = view.referenceToTarget;
    // No camera matrix applies here: screen drawables are placed in reference units and come after
    // every camera pass, so they cover the world.
    if (!_screen.empty()) DrawPass(nullptr, view, _screen);
}

}  // namespace engine
