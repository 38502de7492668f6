/*
 * Plays a timed list of touches, typed text, key presses, view calls, dumps and pictures against a
 * running engine, and tracks the conditions that may end the run. Before a frame, due calls run
 * first, then at most one touch, key or scroll entry moves on. After the frame, dumps are printed,
 * pictures are saved and the awaited views are checked. An entry that cannot run yet stays undone
 * and is tried again next frame, holding back later ones of its kind. Taps and dumps also wait for
 * each other by their moments, so a dump shows the screen between the right taps.
 */
#include "Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <typeinfo>

#include "Gallery.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewAnimation.h"
#include "game/data/SettingManager.h"

namespace sim {

namespace {

// The mouse's finger: scripted taps are the only touches of a headless run.
constexpr int kTapFinger = 0;

// The small addition makes a moment count as reached despite rounding: 0.1 added ten times gives
// 0.9999999999999999, which still meets a moment of 1.0.
double Now() {
    return engine::Time::UnscaledTimeSinceStart() + 1e-9;
}

// The first node of that name below `root` (an active one unless `anyActivity`).
engine::Node* FindByName(engine::Node* root, const std::string& name, bool anyActivity = false) {
    // Depth first: a child's whole subtree is searched before its next sibling, so a deep match
    // under the first child wins over a direct second child. The root itself is not tested.
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Node* child = root->Child(i);
        if (child->Name() == name && (anyActivity || child->ActiveInHierarchy())) return child;
        if (engine::Node* found = FindByName(child, name, anyActivity)) return found;
    }
    return nullptr;
}

// A node under a view's root: a path, or else the name of one node in it
// (the active one first).
engine::Node* FindInView(engine::Node* root, const std::string& node, bool anyActivity) {
    // The result of the path lookup is returned without a test of its activity, so callers that
    // need an active node check that themselves.
    if (engine::Node* n = root->Find(node)) return n;
    // Anything with a slash is a path and nothing else; the search by name would compare it with
    // single node names.
    if (node.find('/') != std::string::npos) return nullptr;
    if (engine::Node* n = FindByName(root, node)) return n;
    // The inactive match comes second, so a hidden node of the same name earlier in the tree does
    // not win over a visible one.
    return anyActivity ? FindByName(root, node, true) : nullptr;
}

const char* GestureName(ScriptedTap::Gesture g) {
    switch (g) {
        case ScriptedTap::Gesture::Tap:
            return "tap";
        case ScriptedTap::Gesture::Touch:
            return "touch";
        case ScriptedTap::Gesture::Drag:
            return "drag";
        case ScriptedTap::Gesture::Slide:
            return "slide";
        case ScriptedTap::Gesture::Circle:
            return "circle";
    }
    // Reached only for a value outside the enumerators; the switch has no default, which lets a
    // compiler warn about a gesture added without a name.
    return "touch";
}

// What a scripted gesture names, for its lines: "Kitchen/Bin", "540,960>Kitchen/Bin".
std::string GestureTarget(const ScriptedTap& t) {
    auto end = [](const std::string& node, float x, float y) {
        if (!node.empty()) return node;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g,%g", x, y);
        return std::string(buf);
    };
    // Each end of a drag is either a node or a point, so the two are formatted separately. The
    // other gestures print their node alone.
    if (t.gesture == ScriptedTap::Gesture::Drag)
        return end(t.node, t.x, t.y) + ">" + end(t.toNode, t.toX, t.toY);
    return t.node;
}

// The screen point of a scene node that is there and active.
bool ActiveNodePoint(const std::string& path, engine::Vec2& out) {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, path) : nullptr;
    // A false result leaves `out` as it was, since NodeScreenPoint writes it only on success.
    // StepGesture counts on this to keep a drag's last known target.
    return n && n->ActiveInHierarchy() && !n->IsDestroyRequested() && NodeScreenPoint(*n, out);
}

// A label's text on one line: quotes, backslashes and line breaks escaped.
std::string Quoted(const std::string& text) {
    // Keeps a dump at one line per node whatever the label holds: the text a"b, a line break and c
    // comes out as "a\"b\nc". Other control characters pass through unchanged.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

std::string SpriteName(const engine::Sprite* sprite) {
    return sprite && !sprite->Name().empty() ? sprite->Name() : "-";
}

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Adds the node's own line before those of its children, so the output reads from the top of the
// tree down. `head` is repeated on each line, while `path` grows by one name per level.
void DumpInto(const engine::Node& node, const std::string& head, const std::string& path,
              std::vector<std::string>& out) {
    std::string line = head + path + " active=" + (node.ActiveInHierarchy() ? "1" : "0");
    if (const auto* label = node.GetComponent<engine::Label>()) line += " label=" + Quoted(label->Text());
    if (const auto* image = node.GetComponent<engine::Image>())
        line += std::string(" image=") + (image->Enabled() ? "1" : "0") +
                " sprite=" + SpriteName(image->GetSprite().get());
    if (const auto* renderer = node.GetComponent<engine::SpriteRenderer>())
        line += std::string(" renderer=") + (renderer->Enabled() ? "1" : "0") +
                " sprite=" + SpriteName(renderer->sprite.get());
    // A node with a slider prints its value and maximum and skips the interactable flag; other
    // selectables print that flag.
    if (const auto* slider = node.GetComponent<engine::Slider>())
        line += " slider=" + Number(slider->Value()) + "/" + Number(slider->maxValue);
    else if (const auto* selectable = node.GetComponent<engine::Selectable>())
        line += std::string(" interactable=") + (selectable->Interactable() ? "1" : "0");
    if (const auto* particles = node.GetComponent<engine::ParticleEmitter>())
        line += std::string(" particles=") + (particles->IsEmitting() ? "1" : "0") + ":" +
                std::to_string(particles->ParticleCount());
    for (const auto& component : node.Components()) {
        if (component->IsDestroyRequested()) continue;
        const std::string state = component->DebugState();
        if (state.empty()) continue;
        // typeid on a reference to a polymorphic object gives its dynamic type, so the line names
        // the concrete component and not the base class.
        const engine::Component& c = *component;
        line += " [" + engine::DemangledTypeName(typeid(c)) + "] " + state;
    }
    out.push_back(std::move(line));
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const engine::Node* child = node.Child(i);
        // A child waiting to be destroyed is left out together with its subtree. Inactive children
        // are kept and show active=0.
        if (!child->IsDestroyRequested()) DumpInto(*child, head, path + "/" + child->Name(), out);
    }
}

// Whether a screen point is inside the box of every mask above the node (a
// row scrolled out of its list's viewport takes no touch: it lands on what
// lies behind).
bool InsideMasks(const engine::Node& node, engine::Vec2 point) {
    // The walk starts at the node itself, so a mask on the node counts as well as those of its
    // ancestors.
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        const auto* mask = n->GetComponent<engine::RectMask>();
        const auto* rect = n->GetComponent<engine::RectTransform>();
        if (!mask || !mask->Enabled() || !rect) continue;
        const engine::UIRect r = rect->Rect();
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool first = true;
        // The four corners are projected one by one and their extremes taken, because a turned or
        // mirrored rectangle need not keep its minimum corner at the smallest screen position. For
        // a turned mask the result is the upright box around it, which is larger than the mask.
        for (const engine::Vec2 corner :
             {r.Min(), engine::Vec2{r.x + r.width, r.y}, engine::Vec2{r.x, r.y + r.height},
              engine::Vec2{r.x + r.width, r.y + r.height}}) {
            engine::Vec2 s{};
            // A mask that cannot be placed on the screen counts as hiding the point, so the caller
            // waits and tries again.
            if (!rect->LocalToScreen(corner, s)) return false;
            minX = first ? s.x : std::min(minX, s.x);
            maxX = first ? s.x : std::max(maxX, s.x);
            minY = first ? s.y : std::min(minY, s.y);
            maxY = first ? s.y : std::max(maxY, s.y);
            first = false;
        }
        // The edges belong to the box: with x from 100 to 500, a point at 500 is inside and one at
        // 501 is not.
        if (point.x < minX || point.x > maxX || point.y < minY || point.y > maxY) return false;
    }
    return true;
}

// Whether the topmost UI graphic at a screen point, if any, lies under `root`.
bool TopHitInside(const engine::Node& root, engine::Vec2 point) {
    engine::UISystem* ui = engine::UISystem::Current();
    // Without a UI system, or with no graphic under the point, nothing is known to cover the view,
    // so the answer is true.
    if (!ui) return true;
    std::vector<engine::UIRaycastHit> hits;
    ui->Raycast(point, hits);
    if (hits.empty() || !hits.front().graphic) return true;
    // The hit graphic is usually a descendant of the root, such as an image inside a button, so
    // its ancestors are followed until the root turns up or the tree ends.
    for (const engine::Node* n = hits.front().graphic->GetNode(); n; n = n->Parent())
        if (n == &root) return true;
    return false;
}

// A screen is up (no scene is loading behind the loading view) and no open
// view is still loading or in its opening or closing transition.
bool ViewsSettled() {
    auto* ui = Orlenta::UIManager::HasInstance() ? Orlenta::UIManager::Instance() : nullptr;
    // With no view open there is no screen to act on, so an empty list counts as not settled.
    if (!ui || !ui->ConfigLoaded() || ui->OpenViewNames().empty()) return false;
    for (const std::string& name : ui->OpenViewNames()) {
        if (name == "LoadingView") return false;
        Orlenta::UIViewLogic* logic = ui->GetViewLogic(name);
        // An open view without its logic object counts as still loading. A view without an
        // animation has no transition to wait for and passes.
        if (!logic || logic->isLoading) return false;
        const Orlenta::UIViewAnimation* anim = logic->uiAnim.Get();
        if (anim && anim->RunningType() != Orlenta::UIViewAnimation::ViewType::None) return false;
    }
    return true;
}

}  // namespace

// The loaded scenes are searched in their order and the persistent one last, so a node of a loaded
// scene hides a persistent node with the same path.
engine::Node* FindSceneNode(engine::Engine& engine, const std::string& path) {
    engine::SceneManager& scenes = engine.Scenes();
    for (const auto& scene : scenes.Scenes())
        if (engine::Node* n = scene->FindNode(path)) return n;
    return scenes.PersistentScene()->FindNode(path);
}

// The components are walked one by one because the first box collider may be disabled and a later
// one enabled. The centre is projected at depth 0, whatever the node's own depth, and `out` is
// written only when there is a camera.
bool NodeScreenPoint(const engine::Node& node, engine::Vec2& out) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec2 world = node.Position().XY();
    for (const auto& c : node.Components())
        if (auto* box = dynamic_cast<const engine::BoxCollider*>(c.get()); box && box->Enabled()) {
            world = box->GetWorldBox().center;
            break;
        }
    const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    out = {screen.x, screen.y};
    return true;
}

engine::Node* FindDumpTarget(engine::Engine& engine, const std::string& path) {
    const size_t slash = path.find('/');
    // Without a slash, substr takes the whole path as the view's name. "A/B/C" gives the view "A"
    // and the node path "B/C". When that view is not ready or holds no such node, the full path is
    // looked up among the scenes.
    const std::string head = path.substr(0, slash);
    if (ViewReady(head)) {
        engine::Node* root = Orlenta::UIManager::Instance()->GetViewLogic(head)->Instance();
        if (slash == std::string::npos) return root;
        if (engine::Node* n = FindInView(root, path.substr(slash + 1), true)) return n;
    }
    return FindSceneNode(engine, path);
}

std::vector<std::string> DumpNode(const engine::Node& node, const std::string& path, double seconds) {
    std::vector<std::string> out;
    DumpInto(node, "dump@" + Number(static_cast<float>(seconds)) + ": ", path, out);
    return out;
}

// Callers rely on a true result to use GetViewLogic(name)->Instance() at once without null checks,
// so the tests for the logic object and its root must stay here. The answer holds for the moment
// of the call; it is asked again each frame.
bool ViewReady(const std::string& viewName) {
    auto* ui = Orlenta::UIManager::HasInstance() ? Orlenta::UIManager::Instance() : nullptr;
    if (!ui || !ui->IsOpen(viewName)) return false;
    Orlenta::UIViewLogic* logic = ui->GetViewLogic(viewName);
    if (!logic || logic->isLoading || !logic->isOpen || logic->order == 0) return false;
    engine::Node* root = logic->Instance();
    if (!root || !root->ActiveInHierarchy()) return false;
    const Orlenta::UIViewAnimation* anim = logic->uiAnim.Get();
    return !anim || anim->RunningType() == Orlenta::UIViewAnimation::ViewType::None;
}

// `x` and `y` are written only after the last check, so a failed attempt leaves the caller's point
// alone.
bool ViewNodeCentre(const std::string& viewName, const std::string& node, float& x, float& y) {
    if (!ViewReady(viewName)) return false;
    engine::Node* root = Orlenta::UIManager::Instance()->GetViewLogic(viewName)->Instance();
    engine::Node* target = root->Find(node);
    if (!target && node.find('/') == std::string::npos) target = FindByName(root, node);
    if (!target || !target->ActiveInHierarchy()) return false;
    auto* rect = target->GetComponent<engine::RectTransform>();
    engine::Vec2 screen{};
    if (!rect || !rect->LocalToScreen(rect->Rect().Center(), screen)) return false;
    if (!InsideMasks(*target, screen)) return false;
    // A window still on top (its closing transition running) would take the touch.
    if (!TopHitInside(*root, screen)) return false;
    x = screen.x;
    y = screen.y;
    return true;
}

// Copies the options into lists that carry their own progress flags. _logSeen runs parallel to
// _untilLog by index, so the two must keep the same length and order. Actions and taps must be
// sorted by moment, because their loops stop at the first one still in the future.
Script::Script(const SimOptions& options)
    : _untilLog(options.untilLog), _logSeen(options.untilLog.size(), false), _untilView(options.untilView) {
    for (const auto& t : options.taps) {
        Tap tap;
        tap.spec = t;
        _taps.push_back(std::move(tap));
    }
    for (const auto& s : options.screenshotsAt) _shots.push_back({s});
    for (const auto& a : options.actions) _actions.push_back({a});
    for (const auto& d : options.dumps) _dumps.push_back({d});
    std::stable_sort(_actions.begin(), _actions.end(),
                     [](const Action& a, const Action& b) { return a.spec.seconds < b.spec.seconds; });
    // Taps and pictures of one moment keep their order on the command line.
    std::stable_sort(_taps.begin(), _taps.end(),
                     [](const Tap& a, const Tap& b) { return a.spec.seconds < b.spec.seconds; });
    std::stable_sort(_shots.begin(), _shots.end(),
                     [](const Shot& a, const Shot& b) { return a.spec.seconds < b.spec.seconds; });
}

void Script::RunActions() {
    for (Action& action : _actions) {
        if (action.done) continue;
        // The list is sorted, so the first action in the future ends the pass. Several due actions
        // can run in the same frame.
        if (Now() < action.spec.seconds) return;
        const ScriptedAction& a = action.spec;
        // Later actions wait behind one that cannot run yet. Views read the
        // player's settings (the language), so nothing runs before those are up.
        if (!SettingManager::HasInstance() || !SettingManager::Instance()->Initialized()) return;
        if (a.kind == ScriptedAction::Kind::SetLanguage) {
            SettingManager::Instance()->SetLanguage(a.language);
            std::printf("action: set-language %d at %.2f s\n", a.language, Now());
        } else {
            Orlenta::UIManager* ui =
                Orlenta::UIManager::HasInstance() ? Orlenta::UIManager::Instance() : nullptr;
            // Returning with `done` still false keeps the action for the next frame, and the ones
            // behind it stay in order.
            if (!ui || !ui->ConfigLoaded()) return;
            const bool open = a.kind == ScriptedAction::Kind::OpenView;
            if (open)
                ui->Open(a.view);
            else
                ui->Close(a.view);
            std::printf("action: %s %s at %.2f s\n", open ? "open-view" : "close-view", a.view.c_str(),
                        Now());
        }
        std::fflush(stdout);
        action.done = true;
    }
}

// Called once a frame until the row is visible. It moves the list directly, with no touch, and
// checks for the row before moving, so each new position gets a frame to take effect before it is
// judged.
bool Script::ScrollStep(Tap& tap) {
    if (!ViewReady(tap.spec.view)) return false;
    engine::Node* root = Orlenta::UIManager::Instance()->GetViewLogic(tap.spec.view)->Instance();
    engine::Node* list = root->Find(tap.spec.node);
    auto* scroll = list && list->ActiveInHierarchy() ? list->GetComponent<engine::ScrollView>() : nullptr;
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    engine::RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    if (!content || !view) return false;
    // Finding the row is not enough: its centre must also lie within the masks above it, otherwise
    // a tap there would miss it.
    if (engine::Node* row = FindByName(content->GetNode(), tap.spec.scrollRow)) {
        auto* rect = row->GetComponent<engine::RectTransform>();
        engine::Vec2 centre{};
        if (rect && rect->LocalToScreen(rect->Rect().Center(), centre) && InsideMasks(*row, centre))
            return true;
    }
    const float hidden = content->Rect().height - view->Rect().height;
    // Nothing moves when the content fits its viewport or when both passes are used up. The row
    // check above still runs on later calls, so a row that appears late is found.
    if (hidden <= 0 || tap.sweeps > 1) return false;
    // Position 1 is the top and 0 the bottom. With a content height of 2000 and a viewport of 800,
    // 1200 is hidden and a step is 0.5 * 800 / 1200, about 0.333, so the list goes 1, 0.667,
    // 0.333, 0. The small threshold accepts a bottom that rounding left just above 0.
    const float at = scroll->NormalizedPosition().y;
    if (at <= 0.001f) {
        // At the bottom without the row: once more from the top (the row may lie above the start).
        ++tap.sweeps;
        // The first arrival at the bottom makes `sweeps` 1 and jumps to the top; the second makes
        // it 2 and the list stays where it is.
        if (tap.sweeps <= 1) scroll->SetVerticalNormalizedPosition(1);
        return false;
    }
    // Half a viewport a frame.
    scroll->SetVerticalNormalizedPosition(std::max(0.0f, at - 0.5f * view->Rect().height / hidden));
    return false;
}

bool Script::StartGesture(Tap& tap) {
    const ScriptedTap& g = tap.spec;
    engine::Vec2 from{g.x, g.y}, to{g.toX, g.toY};
    // Nothing is changed or injected until the needed nodes are there, so a failed start can be
    // repeated next frame.
    if (!g.node.empty() && !ActiveNodePoint(g.node, from)) return false;
    if (g.gesture == ScriptedTap::Gesture::Drag && !g.toNode.empty() && !ActiveNodePoint(g.toNode, to))
        return false;
    tap.from = from;
    tap.to = to;
    switch (g.gesture) {
        case ScriptedTap::Gesture::Slide: {
            // Indexed by the numeric value of the direction, so the rows must keep the order of
            // that enumeration. The first row moves up the screen and the second down.
            static constexpr engine::Vec2 kWays[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // y grows down
            tap.to = from + kWays[static_cast<int>(g.direction)] * ScriptedTap::kSlidePixels;
            break;
        }
        case ScriptedTap::Gesture::Circle: {
            // The finger starts on the crank's handle and goes round the centre.
            engine::Vec2 handle = from + engine::Vec2{0, -ScriptedTap::kHandlePixels};
            engine::Engine* e = engine::Engine::Current();
            engine::Node* crank = e ? FindSceneNode(*e, g.node) : nullptr;
            // Without a usable handle node the finger starts straight above the centre. A handle
            // within a pixel of the centre is not used, because it would give almost no radius and
            // no meaningful start angle.
            if (engine::Node* h = crank ? FindByName(crank, "Handle") : nullptr) {
                engine::Vec2 p{};
                if (NodeScreenPoint(*h, p) && (p - from).Length() > 1) handle = p;
            }
            // With the centre at 540,960 and the handle at 540,860, the radius is 100 and the
            // angle is minus a quarter turn, which is straight up with y growing down.
            tap.radius = (handle - from).Length();
            tap.startAngle = std::atan2(handle.y - from.y, handle.x - from.x);
            tap.to = handle;
            // Only the local point moves to the handle, for the touch below; tap.from stays the
            // centre, which StepGesture needs to go round it.
            from = handle;
            break;
        }
        default:
            break;
    }
    tap.last = from;
    tap.startedAt = Now();
    engine::Input::InjectTouch(kTapFinger, engine::TouchPhase::Began, from.x, from.y);
    std::printf("%s: %s at %.1f,%.1f at %.2f s\n", GestureName(g.gesture), GestureTarget(g).c_str(), from.x,
                from.y, Now());
    std::fflush(stdout);
    return true;
}

void Script::StepGesture(Tap& tap) {
    const ScriptedTap& g = tap.spec;
    // These two have no movement, so the frame after the touch went down simply lifts it at the
    // stored point.
    if (g.gesture == ScriptedTap::Gesture::Tap || g.gesture == ScriptedTap::Gesture::Touch) {
        engine::Input::InjectTouch(kTapFinger, engine::TouchPhase::Ended, tap.spec.x, tap.spec.y);
        tap.done = true;
        return;
    }
    // The lift is an event of its own, one frame after the last move and at the same point, so the
    // game sees the finger at its end position before it is released.
    if (tap.lifting) {
        engine::Input::InjectTouch(kTapFinger, engine::TouchPhase::Ended, tap.last.x, tap.last.y);
        tap.done = true;
        std::printf("%s: %s up at %.1f,%.1f at %.2f s\n", GestureName(g.gesture), GestureTarget(g).c_str(),
                    tap.last.x, tap.last.y, Now());
        std::fflush(stdout);
        return;
    }
    const bool circle = g.gesture == ScriptedTap::Gesture::Circle;
    const double seconds = circle ? ScriptedTap::kTurnSeconds * g.turns : ScriptedTap::kMoveSeconds;
    // Progress follows the clock and not a count of frames. The cap at 1 makes a long frame land
    // exactly on the end instead of running past it.
    const float f = static_cast<float>(std::min(1.0, (Now() - tap.startedAt) / seconds));
    engine::Vec2 p{};
    if (circle) {
        // Clockwise on the screen: with y growing down the angle grows.
        const float a = tap.startAngle + f * g.turns * 6.28318530718f;
        // Example for one turn that starts straight above the centre: at f = 0.25 the angle has
        // grown from minus a quarter turn to 0, which puts the finger to the right of the centre.
        p = tap.from + engine::Vec2{std::cos(a), std::sin(a)} * tap.radius;
    } else {
        // A drag follows its target node where it goes.
        if (g.gesture == ScriptedTap::Gesture::Drag && !g.toNode.empty()) {
            // If the target is gone for a moment, tap.to keeps its last known point and the drag
            // goes on towards that.
            engine::Vec2 now{};
            if (ActiveNodePoint(g.toNode, now)) tap.to = now;
        }
        // The point is taken on the line from the start to the target's current place, so at f = 1
        // the finger is on the target even if it moved during the drag.
        p = tap.from + (tap.to - tap.from) * f;
    }
    engine::Input::InjectTouch(kTapFinger, engine::TouchPhase::Moved, p.x, p.y);
    tap.last = p;
    tap.lifting = f >= 1;
}

void Script::BeforeFrame() {
    // Calls on views come before the touches, so a tap due in the same frame is judged against the
    // state those calls leave behind.
    RunActions();
    // A finger that is down lifts or moves on; the next touch comes down a
    // frame after the lift at the earliest.
    for (Tap& tap : _taps)
        if (tap.down && !tap.done) {
            // The entry that is down uses up this frame: the return below keeps a second touch or
            // key from starting until it is done.
            if (tap.spec.key != 0) {
                engine::Input::InjectKey(static_cast<engine::Key>(tap.spec.key), false);
                tap.done = true;
            } else if (tap.spec.typeText) {
                // The typed text reached the field last frame: the edit ends now.
                if (engine::InputField* field = tap.field.Get()) field->DeactivateInputField();
                std::printf("type: %s/%s ended at %.2f s\n", tap.spec.view.c_str(), tap.spec.node.c_str(),
                            Now());
                std::fflush(stdout);
                tap.done = true;
            } else {
                StepGesture(tap);
            }
            return;
        }
    for (Tap& tap : _taps) {
        if (tap.done || tap.down) continue;
        // The taps are sorted, so no later one can be due either. The breaks further down keep the
        // order too: an entry that has to wait holds back those behind it.
        if (Now() < tap.spec.seconds) break;
        // A dump of an earlier moment shows the screen before this tap.
        if (std::any_of(_dumps.begin(), _dumps.end(),
                        [&tap](const Dump& d) { return !d.done && d.spec.seconds < tap.spec.seconds; }))
            break;
        if (tap.spec.key != 0) {
            if (!ViewsSettled()) break;  // as a player would, once the screen has settled
            engine::Input::InjectKey(static_cast<engine::Key>(tap.spec.key), true);
            tap.down = true;
            std::printf("key: %s at %.2f s\n", tap.spec.keyName.c_str(), Now());
            std::fflush(stdout);
            break;
        }
        if (!tap.spec.scrollRow.empty()) {
            if (!ScrollStep(tap)) break;  // later taps wait for the row
            // A scroll has no finger to lift, so it is finished at once. `down` is set as well
            // because Failures reads it as a sign that the entry happened.
            tap.down = tap.done = true;
            std::printf("scroll: %s/%s to %s at %.2f s\n", tap.spec.view.c_str(), tap.spec.node.c_str(),
                        tap.spec.scrollRow.c_str(), Now());
            std::fflush(stdout);
            break;
        }
        if (tap.spec.gesture != ScriptedTap::Gesture::Tap) {
            if (!StartGesture(tap)) break;  // waits for its nodes; later touches wait behind it
            tap.down = true;
            // A touch comes up where it went down.
            tap.spec.x = tap.from.x;
            tap.spec.y = tap.from.y;
            break;
        }
        // The point found is stored in the spec, so the lift on the next frame uses the place
        // where the finger went down even if the node has moved.
        if (!tap.spec.view.empty() && !ViewNodeCentre(tap.spec.view, tap.spec.node, tap.spec.x, tap.spec.y))
            break;  // waits for its view; later taps wait behind it
        if (tap.spec.typeText) {
            engine::Node* root = Orlenta::UIManager::Instance()->GetViewLogic(tap.spec.view)->Instance();
            engine::Node* target = root->Find(tap.spec.node);
            if (!target) target = FindByName(root, tap.spec.node);
            engine::InputField* field = target ? target->GetComponent<engine::InputField>() : nullptr;
            if (!field || !field->IsInteractable()) break;  // waits for the field
            // The field is activated before the text is injected, so it is ready to take the text
            // in the coming frame. Editing ends on the next call of BeforeFrame.
            field->ActivateInputField();
            engine::Input::InjectText(*tap.spec.typeText);
            tap.field = field;
            tap.down = true;
            std::printf("type: %s/%s at %.2f s\n", tap.spec.view.c_str(), tap.spec.node.c_str(), Now());
            std::fflush(stdout);
            break;
        }
        engine::Input::InjectTouch(kTapFinger, engine::TouchPhase::Began, tap.spec.x, tap.spec.y);
        tap.down = true;
        if (tap.spec.view.empty())
            std::printf("tap: %.1f,%.1f at %.2f s\n", tap.spec.x, tap.spec.y, Now());
        else
            std::printf("tap: %s/%s at %.1f,%.1f at %.2f s\n", tap.spec.view.c_str(), tap.spec.node.c_str(),
                        tap.spec.x, tap.spec.y, Now());
        std::fflush(stdout);
        break;
    }
}

void Script::RunDumps(engine::Engine& engine) {
    for (Dump& dump : _dumps) {
        // The dumps are not sorted by the constructor, so one that is not due is skipped instead
        // of ending the loop.
        if (dump.done || Now() < dump.spec.seconds) continue;
        // What the taps of that moment did shows once they have happened.
        const bool tapsDone = std::all_of(_taps.begin(), _taps.end(), [&dump](const Tap& t) {
            // Together with the check in BeforeFrame this fixes the order. With a dump at 3 s and
            // taps at 3 s and 4 s, the first tap finishes, the dump is printed, and then the
            // second tap may start.
            return t.done || t.spec.seconds > dump.spec.seconds;
        });
        if (!tapsDone) continue;
        engine::Node* node = FindDumpTarget(engine, dump.spec.path);
        // A missing node leaves the dump undone. It is tried again after the next frame, and taps
        // of later moments go on waiting for it.
        if (!node) continue;
        for (const std::string& line : DumpNode(*node, dump.spec.path, dump.spec.seconds))
            std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        dump.done = true;
    }
}

bool Script::AfterFrame(engine::Engine& engine) {
    // Dumps go first because taking a picture can run another frame, which would change the state
    // they describe.
    RunDumps(engine);
    bool ok = true;
    for (Shot& shot : _shots) {
        if (shot.done || Now() < shot.spec.seconds) continue;
        // Marked before the attempt, so a picture that cannot be written is reported once and not
        // tried again each frame. The remaining pictures are still taken.
        shot.done = true;
        if (!TakeScreenshot(engine, shot.spec.path)) ok = false;
    }
    // The views must be ready together after the same frame; one that closes again makes this
    // false. Log lines differ: once seen, they stay seen.
    _viewsReady = !_untilView.empty() && std::all_of(_untilView.begin(), _untilView.end(), ViewReady);
    return ok;
}

void Script::OnLogEntry(std::string_view entry) {
    // One entry can satisfy several awaited texts, since each is looked for as a plain,
    // case-sensitive substring.
    for (size_t i = 0; i < _untilLog.size(); ++i)
        if (!_logSeen[i] && entry.find(_untilLog[i]) != std::string_view::npos) _logSeen[i] = true;
}

bool Script::HasStopConditions() const {
    return !_untilLog.empty() || !_untilView.empty();
}

bool Script::StopConditionsMet() const {
    // all_of is true for an empty list, so without this test a run with no conditions would count
    // as finished at once.
    if (!HasStopConditions()) return false;
    const bool logs = std::all_of(_logSeen.begin(), _logSeen.end(), [](bool b) { return b; });
    return logs && (_untilView.empty() || _viewsReady);
}

std::vector<std::string> Script::Failures() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < _untilLog.size(); ++i)
        if (!_logSeen[i]) out.push_back("no log line contained \"" + _untilLog[i] + "\" in time");
    // Each view is asked again here, because _viewsReady holds one answer for the whole list and
    // could not tell which view was missing.
    for (const auto& view : _untilView)
        if (!ViewReady(view)) out.push_back("the view " + view + " was not open in time");
    for (const Action& action : _actions) {
        // An action whose moment lies after the end of the run is not a failure, so it gets no
        // line. The dumps and taps below follow the same rule.
        if (action.done || Now() < action.spec.seconds) continue;
        const ScriptedAction& a = action.spec;
        out.push_back(a.kind == ScriptedAction::Kind::SetLanguage
                          ? "the language change at " + std::to_string(a.seconds) + " s never happened"
                          : "the call on the view " + a.view + " never happened");
    }
    for (const Dump& dump : _dumps)
        if (!dump.done && Now() >= dump.spec.seconds)
            out.push_back("the dump of " + dump.spec.path + " never happened");
    for (const Tap& tap : _taps) {
        // An entry counts as having happened once it went down, even if the run ended before its
        // lift.
        if (tap.down || Now() < tap.spec.seconds) continue;
        if (tap.spec.gesture != ScriptedTap::Gesture::Tap) {
            out.push_back(std::string("the ") + GestureName(tap.spec.gesture) + " on " +
                          GestureTarget(tap.spec) + " never happened");
            continue;
        }
        if (tap.spec.view.empty()) continue;
        // The message tells a plain tap from a scroll by whether a row was named, since both carry
        // a view and a node.
        out.push_back(tap.spec.scrollRow.empty()
                          ? "the tap on " + tap.spec.view + "/" + tap.spec.node + " never happened"
                          : "the row " + tap.spec.scrollRow + " of " + tap.spec.view + "/" + tap.spec.node +
                                " never showed");
    }
    return out;
}

}  // namespace sim
