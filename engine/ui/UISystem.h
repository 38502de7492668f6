#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
class Node;
struct Touch;

// One graphic under a screen point.
struct UIRaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas that draws it
    int depth = 0;             // its place in that canvas's draw order
};

// The UI's share of the frame, made for an engine on first use (a canvas
// asks for it) and kept by the engine's frame hooks:
//  - FramePhase::Events, right after the input gathered the frame's touches:
//    the pointer router. A touch's events go to the handlers of the topmost
//    graphic hit. The touch is claimed for the UI (Input::UnclaimedTouches no
//    longer lists it) only when that graphic belongs to an element that works
//    the pointer: an interactable button, toggle, slider, scroll view, text
//    field or other handler that accepts it. A touch on a plain picture, or on
//    a world-space canvas (which the router leaves out altogether: it lies
//    among the scene's objects), is gameplay's.
//  - FramePhase::LateUpdate: the layout pass (layout groups, fitters,
//    placement of every rectangle) and the labels' text updates with their
//    before-draw events, every frame whether or not a frame is drawn.
class UISystem {
public:
    static UISystem* For(Engine* engine);
    static UISystem* Current();
    ~UISystem();

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

    // Every graphic under a screen point, topmost first: canvases by drawing
    // order (overlay canvases over camera passes, later passes over earlier,
    // then sorting layer, sorting order and tree order), and inside a canvas
    // later-drawn graphics first. Only enabled raycast targets whose canvas
    // receives the pointer, not hidden by a mask or a group that lets the
    // pointer through.
    void Raycast(Vec2 screen, std::vector<UIRaycastHit>& out);
    // Whether a finger's touch is taken by the UI.
    bool IsPointerOverUI(int fingerId) const;
    // The router's state for a finger in contact, or null.
    const PointerEvent* PointerFor(int fingerId) const;

    // The selected node (the last pressed selectable); buttons show their
    // selected colour while selected, text fields end editing when they lose it.
    Node* Selected() const { return _selected.Get(); }
    void SetSelected(Node* node);

    // Pixels a finger must move before a drag begins.
    float dragThreshold = 10;

    // Runs the layout pass now (tests; otherwise the LateUpdate hook).
    void RunLayout();
    // Lays out the tree of `canvas`'s root canvas unless that was done this
    // frame (scroll views measure their content before they move it).
    void EnsureLayout(Canvas* canvas);
    // Routes this frame's touches now (the Events hook).
    void ProcessTouches();

private:
    friend class Engine;
    UISystem() = default;
    struct Finger {
        PointerEvent event;
        Ref<Node> clickNode;  // the click handler under the finger at touch-down
        bool active = false;
    };
    Finger* FingerState(int id, bool create);
    // True when an element that works the pointer took the press.
    bool Press(Finger& f, const std::vector<UIRaycastHit>& hits);
    void Move(Finger& f);
    void Release(Finger& f, bool canceled);
    void SortCanvases();

    std::vector<Canvas*> _canvases;
    std::vector<Finger> _fingers;
    Ref<Node> _selected;
    std::vector<UIRaycastHit> _hits;
    // Kept between frames: no allocation once warm.
    std::vector<Touch> _touches;
    std::vector<Ref<Canvas>> _layoutRoots;
    // Root canvases laid out early this frame.
    std::vector<std::pair<Canvas*, int64_t>> _laidOut;
};

// The first component at or above `node` implementing T that accepts the
// pointer; null when none.
template <class T>
T* FindPointerHandler(Node* node);

}  // namespace engine
