/*
 * Turns touches into pointer events on UI nodes and runs the layout of root canvases.
 * ProcessTouches keeps one Finger per touch: a new touch is raycast and given to Press, later
 * phases go to Move, and the end goes to Release, which sends up, click and end of drag. Raycast
 * lists hits front to back, and the handler for a hit is searched from its node upward. Since
 * handlers may destroy nodes or change fingers, nodes are held through Ref and Release looks its
 * finger up again by id.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

bool Live(const Component* c) {
    return c && c->Enabled() && !c->IsDestroyRequested() && c->IsCreated();
}

// Whether a component on the way up handles the pointer but declines it now.
bool HasDecliningHandler(Node* node) {
    // Asked once no accepting handler was found: it tells a switched-off widget, which lets the
    // touch through to the next hit, from a plain graphic, which stops it.
    for (Node* n = node; n; n = n->Parent())
        for (const auto& c : n->Components()) {
            auto* h = dynamic_cast<PointerHandlerBase*>(c.get());
            if (h && Live(c.get()) && !h->AcceptsPointer()) return true;
        }
    return false;
}

// The order cameras draw in, as the draw pass runs them.
std::vector<const Camera*> CameraDrawOrder() {
    std::vector<const Camera*> order;
    // The index in this list becomes CanvasKey::pass. Without a render system the list is empty,
    // and only overlay canvases can be hit.
    if (RenderSystem* rs = RenderSystem::Current())
        for (const auto& pass : rs->PassOrder()) order.push_back(pass.camera);
    return order;
}

// Sort key of one canvas; the fields are compared in the order pass, layer, order, tree, and the
// greater value lies in front.
struct CanvasKey {
    Canvas* canvas;
    int pass;
    int layer;
    int order;
    int tree;
};

// Collects the hits of one canvas depth first, a node before its children and siblings in order,
// which gives back to front; Raycast reverses the result.
struct HitWalk {
    Vec2 screen;
    Vec2 world;
    Canvas* canvas;
    std::vector<UIRaycastHit>& out;
    int depth = 0;

    void Visit(Node* node, bool blocks, bool isRoot) {
        if (!node->ActiveSelf() || node->IsDestroyRequested()) return;
        // A nested canvas that is disabled or overrides sorting cuts off its subtree. The root is
        // exempt, or a canvas that overrides sorting could not be walked from its own key either.
        if (!isRoot)
            if (auto* c = node->GetComponent<Canvas>(); c && (!c->Enabled() || c->overrideSorting)) return;
        bool b = blocks;
        // Groups combine by AND on the way down, unless one ignores its parents: below a
        // blocking-off group, a group with ignoreParentGroups and blocksRaycasts turns hits on
        // again.
        if (auto* g = node->GetComponent<CanvasGroup>(); g && g->Enabled())
            b = g->ignoreParentGroups ? g->blocksRaycasts : (b && g->blocksRaycasts);
        // A point outside the mask's rectangle drops the node and its whole subtree, even children
        // that reach beyond the rectangle.
        if (auto* m = node->GetComponent<RectMask>(); m && m->Enabled())
            if (auto* rt = node->GetComponent<RectTransform>())
                if (!rt->Rect().Contains(node->WorldToLocal(world))) return;
        // Skips only this node's own graphics; the children are still walked, as a group below may
        // ignore its parents.
        if (b) {
            for (const auto& comp : node->Components()) {
                auto* g = dynamic_cast<Graphic*>(comp.get());
                if (!g || !g->raycastTarget || !Live(g)) continue;
                // Counted before the rectangle test, so graphics the point misses take a number
                // too.
                ++depth;
                auto* rt = g->Rect();
                if (!rt || !rt->Rect().Contains(node->WorldToLocal(world))) continue;
                if (!g->IsRaycastLocationValid(screen)) continue;
                out.push_back({g, canvas, depth});
            }
        }
        for (size_t i = 0; i < node->ChildCount(); ++i) Visit(node->Child(i), b, false);
    }
};

}  // namespace

// The nearest node wins. A component that declines is passed over and the search goes on upward,
// so a disabled widget does not hide an accepting one above it.
template <class T>
T* FindPointerHandler(Node* node) {
    for (Node* n = node; n; n = n->Parent())
        for (const auto& c : n->Components()) {
            auto* h = dynamic_cast<T*>(c.get());
            if (h && Live(c.get()) && h->AcceptsPointer()) return h;
        }
    return nullptr;
}
// The template's body is in this file, so each handler type used from other files needs its
// instantiation here.
template IPointerDownHandler* FindPointerHandler<IPointerDownHandler>(Node*);
template IPointerUpHandler* FindPointerHandler<IPointerUpHandler>(Node*);
template IPointerClickHandler* FindPointerHandler<IPointerClickHandler>(Node*);
template IBeginDragHandler* FindPointerHandler<IBeginDragHandler>(Node*);
template IDragHandler* FindPointerHandler<IDragHandler>(Node*);
template IEndDragHandler* FindPointerHandler<IEndDragHandler>(Node*);

namespace {
template <class T>
Node* HandlerNode(Node* node) {
    T* h = FindPointerHandler<T>(node);
    // The handler interface is cast across to the component that implements it; a null handler
    // stays null through the cast.
    auto* c = dynamic_cast<Component*>(h);
    return c ? c->GetNode() : nullptr;
}

// Sends an event to every component implementing T on the first node at or
// above `start` that has one accepting it (a widget and an effect beside it
// both hear the press).
template <class T, class F>
void Send(Node* start, F&& call) {
    Node* n = HandlerNode<T>(start);
    if (!n) return;
    // Collected before the first call, because a handler may add or destroy components of the node
    // while it runs.
    std::vector<Ref<Component>> targets;
    for (const auto& c : n->Components())
        if (auto* h = dynamic_cast<T*>(c.get()); h && Live(c.get()) && h->AcceptsPointer())
            targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.Get())
            if (auto* h = dynamic_cast<T*>(c); h && h->AcceptsPointer()) call(*h);
}
}  // namespace

UISystem* UISystem::For(Engine* engine) {
    return engine ? &engine->GetUI() : nullptr;
}

UISystem* UISystem::Current() {
    return For(Engine::Current());
}

UISystem::~UISystem() = default;

void UISystem::RegisterCanvas(Canvas* canvas) {
    if (canvas && std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end())
        _canvases.push_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas) {
    std::erase(_canvases, canvas);
}

// Sends no event; a Selectable compares its node with Selected() when it next evaluates its state.
void UISystem::SetSelected(Node* node) {
    _selected = Ref<Node>(node);
}

void UISystem::EnsureLayout(Canvas* canvas) {
    if (!canvas) return;
    Canvas* root = canvas->RootCanvas();
    const int64_t frame = Time::FrameCount();
    // One pass per root and frame is enough: further calls for canvases under the same root return
    // here.
    for (auto& [c, f] : _laidOut)
        if (c == root && f == frame) return;
    std::erase_if(_laidOut, [frame](auto& e) { return e.second != frame || !e.first; });
    // Recorded before the pass runs, so a layout hook that calls EnsureLayout for the same root
    // returns instead of recursing.
    _laidOut.emplace_back(root, frame);
    if (!root->GetNode() || !root->GetNode()->ActiveInHierarchy()) return;
    root->UpdateRootTransform();
    RunLayoutPass(root->GetNode());
}

void UISystem::RunLayout() {
    // Forgets the early passes of EnsureLayout. The passes below are not recorded, so a later
    // EnsureLayout in this frame lays its root out once more.
    _laidOut.clear();
    // Copy: a layout hook may enable or disable canvases.
    std::vector<Ref<Canvas>>& roots = _layoutRoots;
    roots.clear();
    for (Canvas* c : _canvases)
        if (c->IsRootCanvas()) roots.emplace_back(c);
    for (auto& r : roots) {
        Canvas* c = r.Get();
        if (!c || !c->GetNode() || !c->GetNode()->ActiveInHierarchy()) continue;
        c->UpdateRootTransform();
        RunLayoutPass(c->GetNode());
    }
}

void UISystem::Raycast(Vec2 screen, std::vector<UIRaycastHit>& out) {
    out.clear();
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Tree order of every drawing canvas, as the draw pass walks the scenes.
    std::vector<CanvasKey> keys;
    const std::vector<const Camera*> cams = CameraDrawOrder();
    int tree = 0;
    auto visit = [&](Node* n) {
        // Inactive nodes count as well; only the relative order matters, as the last tie-break.
        ++tree;
        if (!n->ActiveInHierarchy()) return;
        auto* c = n->GetComponent<Canvas>();
        if (!c || !Live(c) || !c->DrawsSeparately() || !c->receivesPointer) return;
        // Overlay canvases keep this value and so sort in front of whatever a camera draws.
        int pass = INT_MAX;
        if (c->EffectiveMode() != CanvasMode::ScreenOverlay) {
            const Camera* cam = c->EventCamera();
            auto it = std::find(cams.begin(), cams.end(), cam);
            if (it == cams.end()) return;  // no camera draws it
            pass = static_cast<int>(it - cams.begin());
        }
        keys.push_back({c, pass, c->SortingLayerIndex(), c->sortingOrder, tree});
    };
    engine->Scenes().WalkAll(visit);
    // Descending on each field, so the front canvas comes first: in the same pass and layer,
    // sortingOrder 5 precedes 0, and at equal order the one later in the tree precedes.
    std::sort(keys.begin(), keys.end(), [](const CanvasKey& a, const CanvasKey& b) {
        if (a.pass != b.pass) return a.pass > b.pass;
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.tree > b.tree;
    });
    std::vector<UIRaycastHit> canvasHits;
    for (const CanvasKey& k : keys) {
        Vec2 world;
        if (!k.canvas->ScreenToWorld(screen, world)) continue;
        canvasHits.clear();
        HitWalk walk{screen, world, k.canvas, canvasHits};
        bool blocks = true;
        // The walk starts at the canvas's node, so groups above it are gathered here. A group that
        // ignores its parents still counts itself, then ends the climb.
        for (const Node* p = k.canvas->GetNode()->Parent(); p; p = p->Parent())
            if (auto* g = p->GetComponent<CanvasGroup>(); g && g->Enabled()) {
                blocks = blocks && g->blocksRaycasts;
                if (g->ignoreParentGroups) break;
            }
        walk.Visit(k.canvas->GetNode(), blocks, true);
        std::reverse(canvasHits.begin(), canvasHits.end());  // later drawn is in front
        out.insert(out.end(), canvasHits.begin(), canvasHits.end());
    }
}

UISystem::Finger* UISystem::FingerState(int id, bool create) {
    for (auto& f : _fingers)
        if (f.event.fingerId == id) return &f;
    if (!create) return nullptr;
    _fingers.push_back({});
    _fingers.back().event.fingerId = id;
    return &_fingers.back();
}

bool UISystem::IsPointerOverUI(int fingerId) const {
    // Press claims a touch only when a handler takes it, so a finger on a plain picture is not
    // claimed there.
    return Input::IsTouchClaimed(fingerId);
}

const PointerEvent* UISystem::PointerFor(int fingerId) const {
    for (auto& f : _fingers)
        if (f.event.fingerId == fingerId && f.active) return &f.event;
    return nullptr;
}

void UISystem::ProcessTouches() {
    // Copy: handlers may start or end other touches' work.
    _touches = Input::Touches();
    for (size_t i = 0; i < _touches.size(); ++i) {
        const Touch t = _touches[i];
        if (t.phase == TouchPhase::Began) {
            Finger* f = FingerState(t.fingerId, true);
            const int id = t.fingerId;
            *f = {};
            f->event.fingerId = id;
            f->active = true;
            f->event.position = f->event.pressPosition = t.position;
            f->event.clickCount = t.tapCount;
            Raycast(t.position, _hits);
            // World canvases lie among the scene's objects (a bubble over a
            // figure): what is touched there is gameplay's.
            std::erase_if(_hits, [](const UIRaycastHit& h) {
                return h.canvas && h.canvas->EffectiveMode() == CanvasMode::World;
            });
            // _hits is shared with Release, so Press walks a copy that its handlers cannot
            // disturb.
            const std::vector<UIRaycastHit> hits = _hits;
            f = FingerState(id, false);
            if (f) Press(*f, hits);
            continue;
        }
        Finger* f = FingerState(t.fingerId, false);
        if (!f || !f->active) continue;
        f->event.delta = t.deltaPosition;
        f->event.position = t.position;
        // A resting finger goes through Move too, where its zero delta sends no OnDrag.
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            Move(*f);
        } else {
            const int id = t.fingerId;
            Release(*f, t.phase == TouchPhase::Canceled);
            if (Finger* g = FingerState(id, false)) {
                // Only marked here; the entry is erased after the loop.
                g->active = false;
                g->event = {};
                g->event.fingerId = id;
            }
        }
    }
    std::erase_if(_fingers, [](const Finger& f) { return !f.active; });
}

// Tries the hits front to back. One whose handlers all decline passes the touch on, a plain
// graphic ends the search, and the first with an accepting handler takes it. A disabled button
// over an enabled one thus lets the lower one be pressed.
bool UISystem::Press(Finger& f, const std::vector<UIRaycastHit>& hits) {
    PointerEvent& e = f.event;
    Node* selected = nullptr;
    for (const UIRaycastHit& hit : hits) {
        Node* n = hit.graphic->GetNode();
        Node* down = HandlerNode<IPointerDownHandler>(n);
        Node* click = HandlerNode<IPointerClickHandler>(n);
        Node* drag = HandlerNode<IDragHandler>(n);
        if (!down && !click && !drag && HasDecliningHandler(n)) continue;  // passes the touch on
        e.pressRaycast = Ref<Graphic>(hit.graphic);
        e.currentRaycast = e.pressRaycast;
        e.pressCanvas = hit.canvas;
        e.pressCamera = hit.canvas->EventCamera();
        if (!down && !click && !drag) break;  // a plain graphic: it hides what lies below, nothing happens
        // Falls back to the click node for widgets that only handle clicks. The two can differ, so
        // clickNode is kept apart for the comparison in Release.
        e.pointerPress = Ref<Node>(down ? down : click);
        e.pointerDrag = Ref<Node>(drag);
        e.eligibleForClick = true;
        f.clickNode = Ref<Node>(click);
        // Selects the nearest interactable Selectable at or above the hit, which need not be the
        // node that handles the press. With none, the selection is cleared.
        for (Node* p = n; p; p = p->Parent())
            if (auto* s = p->GetComponent<Selectable>(); s && s->IsInteractable()) {
                selected = p;
                break;
            }
        // Only an element that works the pointer takes the touch from
        // gameplay; a picture alone lets it through.
        Input::ClaimTouch(e.fingerId);
        // Set before the event goes out, so a handler can select something else without being
        // overruled.
        SetSelected(selected);
        if (down) Send<IPointerDownHandler>(down, [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
        return true;
    }
    // No element took the touch: pressing empty space or a plain picture clears the selection.
    SetSelected(nullptr);
    return false;
}

void UISystem::Move(Finger& f) {
    PointerEvent& e = f.event;
    Node* drag = e.pointerDrag.Get();
    if (!drag) return;
    if (!e.dragging) {
        // Measured from the press position, not per frame: with a threshold of 10, three steps of
        // 4 in one direction start the drag on the third, at 12.
        if ((e.position - e.pressPosition).Length() < dragThreshold) return;
        e.dragging = true;
        e.eligibleForClick = false;  // a drag is never a tap
        Send<IBeginDragHandler>(drag, [&e](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag taken by another node, such as a list around a button, ends the button's press
        // now; the reset keeps Release from sending a second pointer up. A node that handles both
        // keeps its press until Release.
        if (Node* press = e.pointerPress.Get(); press != drag) {
            if (press) Send<IPointerUpHandler>(press, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress.Reset();
        }
        // Read again, because the handlers above may have destroyed the node.
        drag = e.pointerDrag.Get();
        if (!drag) return;
    }
    if (!(e.delta == Vec2{})) Send<IDragHandler>(drag, [&e](IDragHandler& h) { h.OnDrag(e); });
}

void UISystem::Release(Finger& f, bool canceled) {
    PointerEvent& e = f.event;
    const int id = e.fingerId;
    if (Node* press = e.pointerPress.Get())
        Send<IPointerUpHandler>(press, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The pointer-up handlers may have changed the fingers, so the entry is looked up again rather
    // than used through f.
    Finger* g = FingerState(id, false);
    if (!g) return;
    if (!canceled && g->event.eligibleForClick && g->clickNode) {
        // A click needs the finger to lift over the node it pressed. Sliding from one button to
        // its neighbour within the drag threshold sends no click, as the front hit now leads to
        // another node.
        Raycast(g->event.position, _hits);
        g = FingerState(id, false);
        if (!g) return;
        Node* under = nullptr;
        for (const UIRaycastHit& hit : _hits) {
            Node* n = hit.graphic->GetNode();
            Node* click = HandlerNode<IPointerClickHandler>(n);
            // The rule of Press, for clicks alone: a declining widget is looked through, while a
            // plain graphic in front ends the search with no click.
            if (!click && HasDecliningHandler(n)) continue;
            g->event.currentRaycast = Ref<Graphic>(hit.graphic);
            under = click;
            break;
        }
        if (under && under == g->clickNode.Get())
            Send<IPointerClickHandler>(under, [g](IPointerClickHandler& h) { h.OnPointerClick(g->event); });
    }
    g = FingerState(id, false);
    if (!g) return;
    if (g->event.dragging)
        if (Node* drag = g->event.pointerDrag.Get()) {
            // Cleared before the copy, so OnEndDrag sees dragging as false. The copy stays valid
            // if a handler changes the fingers. Canceled touches come here too, so a drag that
            // began is also ended.
            g->event.dragging = false;
            PointerEvent ended = g->event;
            Send<IEndDragHandler>(drag, [&ended](IEndDragHandler& h) { h.OnEndDrag(ended); });
        }
}

}  // namespace engine
