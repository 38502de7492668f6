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
            a = nullptr;
            _animatedDirty = true;
        }
}

void RenderSystem::AdvanceAnimations(float scaledDt, float unscaledDt) {
    // Components enabled during this pass start moving next frame.
    const size_t n = _animated.size();
    for (size_t i = 0; i < n; ++i)
        if (Animated* a = _animated[i]) a->Advance(scaledDt, unscaledDt);
    if (_animatedDirty) {
        std::erase(_animated, nullptr);
        _animatedDirty = false;
    }
}

void RenderSystem::CollectNode(Node* node) {
    if (!node->ActiveSelf()) return;
    for (const auto& c : node->Components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (!d || !d->Enabled() || !d->IsCreated()) continue;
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
    if (Scene* p = scenes.PersistentScene())
        for (size_t i = 0; i < p->RootCount(); ++i) CollectNode(p->Root(i));
}

void RenderSystem::DrawPass(const Camera* camera, const DrawView& view, std::vector<Item>& items) {
    auto less = [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.tree < b.tree;
    };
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
            _bases.insert(at, c);
        }
    _passes.clear();
    for (Camera* base : _bases) {
        _passes.push_back({base, true});
        for (const Ref<Camera>& r : base->stack) {
            // Only enabled overlay cameras draw in a stack.
            Camera* o = r.Get();
            if (o && o->renderType == CameraRenderType::Overlay &&
                std::find(_cameras.begin(), _cameras.end(), o) != _cameras.end())
                _passes.push_back({o, false});
        }
    }
    return _passes;
}

void RenderSystem::DrawFrame(Renderer& renderer) {
    Engine* engine = _engine;
    _stats = {};
    _records.clear();
    if (!engine || !renderer.RawNative()) return;
    _batcher.SetRenderer(renderer.RawNative());
    _batcher.ResetCounters();
    Collect(*engine);

    const Vec2 ref{static_cast<float>(engine->Config().referenceWidth),
                   static_cast<float>(engine->Config().referenceHeight)};
    DrawView view;
    view.targetWidth = static_cast<float>(renderer.Width());
    view.targetHeight = static_cast<float>(renderer.Height());
    view.referenceToTarget = {view.targetWidth / ref.x, 0, 0, view.targetHeight / ref.y, 0, 0};

    auto drawCamera = [&](Camera* cam, bool isBase) {
        if (isBase && cam->clear == CameraClear::SolidColor) {
            _batcher.Flush();
            renderer.ReplaceClear(cam->backgroundColor);  // the first one takes the frame's clear
        }
        renderer.Native();  // the clear is done before anything is drawn
        _pass.clear();
        for (const Item& it : _world) {
            const Camera* target = it.drawable->TargetCamera();
            if (target ? target == cam : cam->SeesLayer(it.nodeLayer)) _pass.push_back(it);
        }
        view.camera = cam;
        view.toTarget = view.referenceToTarget * cam->WorldToScreenMatrix();
        DrawPass(cam, view, _pass);
        ++_stats.cameras;
    };

    _drawPasses = PassOrder();  // a copy that keeps its capacity: drawing never sees the list change
    for (const CameraPass& pass : _drawPasses) drawCamera(pass.camera, pass.isBase);

    renderer.Native();
    view.camera = nullptr;
    view.toTarget = view.referenceToTarget;
    if (!_screen.empty()) DrawPass(nullptr, view, _screen);
    _stats.drawCalls = _batcher.DrawCalls();
    _stats.triangles = _batcher.Triangles();
}

}  // namespace engine
