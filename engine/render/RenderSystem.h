#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawBatcher.h"

namespace engine {

class Camera;
class Drawable;
class Engine;
class Renderer;

// Something that moves with time once per frame, after the frame updates and
// routine resumes (clips, puppets, particles). Registered while enabled.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void Advance(float scaledDt, float unscaledDt) = 0;
    // Whether the next Advance can change what it shows (the loop then keeps
    // running frames instead of waiting).
    virtual bool IsMoving() const { return true; }
};

// The engine's drawing and animation pass. Made on first use for an engine
// (a camera or an animated component asks for it) and kept by the engine's
// frame hooks, so it lives exactly as long as the engine:
//  - FramePhase::AfterUpdate advances every registered Animated;
//  - FramePhase::Render draws the frame: each base camera by depth, then the
//    overlay cameras of its stack, each drawing the drawables it sees sorted
//    by (sorting layer, order in layer, tree order); then the screen-space
//    drawables by the same key.
class RenderSystem {
public:
    // The system of `engine`, made (and hooked into its frame) on first use;
    // null without an engine.
    static RenderSystem* For(Engine* engine);
    static RenderSystem* Current();
    ~RenderSystem();

    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    // Enabled cameras in enabling order.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // The camera passes of a frame in drawing order: each base camera by
    // depth (ties: enabling order), each followed by the enabled overlay
    // cameras of its stack. The screen pass comes after them all.
    struct CameraPass {
        Camera* camera;
        bool isBase;
    };
    // (The list is the system's own, valid until the next call.)
    const std::vector<CameraPass>& PassOrder() const;

    void RegisterAnimated(Animated* animated);
    void UnregisterAnimated(Animated* animated);
    void AdvanceAnimations(float scaledDt, float unscaledDt);

    // Records what the scenes draw into `renderer` this frame, starting with
    // a clear to `clear`, without drawing a pixel (the Render hook). True
    // when the picture differs from the one recorded before (or that one is
    // not known).
    bool RecordFrame(Renderer& renderer, Color clear);
    // Draws the last recorded frame into `renderer` (between its BeginFrame and EndFrame).
    void SubmitFrame(Renderer& renderer);

    struct FrameStats {
        int cameras = 0;    // camera passes drawn
        int drawables = 0;  // Draw calls on drawables, over all passes
        int drawCalls = 0;  // SDL_RenderGeometry calls
        int triangles = 0;
        int culled = 0;  // quads dropped as off-target
    };
    const FrameStats& LastFrameStats() const { return _stats; }

    // With recording on, each frame keeps the drawables in the order drawn,
    // with the camera of their pass (null: the screen pass).
    struct DrawRecord {
        const Camera* camera;
        const Drawable* drawable;
    };
    void SetRecording(bool on) { _recording = on; }
    const std::vector<DrawRecord>& Recorded() const { return _records; }

private:
    friend class Engine;
    explicit RenderSystem(Engine* engine);
    struct Item {
        int layer;
        int order;
        uint32_t tree;
        int32_t nodeLayer;
        Drawable* drawable;
    };
    void Collect(Engine& engine);
    void CollectNode(class Node* node);
    void DrawPass(const Camera* camera, const DrawView& view, std::vector<Item>& items);
    void RecordScenes(Engine& engine, const Renderer& renderer);

    Engine* _engine = nullptr;
    std::vector<Camera*> _cameras;
    mutable std::vector<Camera*> _bases;
    mutable std::vector<CameraPass> _passes;
    std::vector<CameraPass> _drawPasses;
    std::vector<Animated*> _animated;
    bool _animatedDirty = false;
    std::vector<Item> _world;
    std::vector<Item> _screen;
    std::vector<Item> _pass;
    uint32_t _tree = 0;
    DrawBatcher _batcher;
    DrawList _last;            // the last recorded frame
    bool _lastUnknown = true;  // nothing recorded yet
    bool _clipLeftOn = true;   // the renderer's clip as the last submit left it (unknown at first)
    FrameStats _stats;
    bool _recording = false;
    std::vector<DrawRecord> _records;
};

}  // namespace engine
