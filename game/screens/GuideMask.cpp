/*
 * Darkens the screen except for a hole over a button or over one or two scene nodes, and decides
 * which touches the dark part takes. PlayGuide stores the targets and PlaceHole turns them into
 * screen rectangles, then into a shape in the mask's local space; OnUpdate repeats this so that
 * the hole follows its targets. A button guide ends itself on the press, while a scene guide lasts
 * until HideGuide or another PlayGuide. Both forms of PlayGuide and HideGuide start with
 * Disconnect, so a former button's listener is not left behind.
 */
#include "game/screens/GuideMask.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"

namespace Chaatara::Game {

void GuideMask::OnCreate() {
    // A mask assigned beforehand wins; otherwise the one on this node is taken.
    if (!Mask.Get())
        if (auto* m = GetNode()->GetComponent<engine::HoleMask>()) Mask = engine::Ref<engine::HoleMask>(m);
    if (engine::HoleMask* m = Mask.Get()) {
        // Touches go through the hole only while there is a target.
        engine::Ref<GuideMask> self(this);
        // True means the mask takes the touch. If this component is gone the filter answers true,
        // so the screen stays blocked rather than open.
        m->hitFilter = [self](engine::Vec2 sp) {
            const GuideMask* g = self.Get();
            return !g || g->IsRaycastLocationValid(sp);
        };
    }
    // Hidden until a guide plays (a guide played before the first activation keeps it shown).
    if (!IsPlaying) GetNode()->SetActive(false);
}

// Two opposite corners are converted and then sorted by min and max, because a mirrored or flipped
// axis can swap them on the way to the screen.
std::optional<ScreenRect> GuideMask::ButtonRect(const engine::Button& button) {
    const auto* rt = button.GetNode()->GetComponent<engine::RectTransform>();
    if (!rt) return std::nullopt;
    const engine::UIRect r = rt->Rect();
    engine::Vec2 a, b;
    if (!rt->LocalToScreen(r.Min(), a) || !rt->LocalToScreen(r.Max(), b)) return std::nullopt;
    return ScreenRect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Measures the node by its first enabled BoxCollider; a hidden node, one without such a collider,
// or no camera gives no rectangle. uiCamera is preferred to the main camera.
std::optional<ScreenRect> GuideMask::SceneRect(const engine::Node& node) const {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    const engine::Camera* camera = uiCamera.Get() ? uiCamera.Get() : engine::Camera::Main();
    const engine::BoxCollider* box = nullptr;
    for (const auto& c : node.Components())
        if (auto* b = dynamic_cast<const engine::BoxCollider*>(c.get()); b && b->Enabled()) {
            box = b;
            break;
        }
    if (!box || !camera) return std::nullopt;
    const engine::WorldBox w = box->GetWorldBox();
    // Starts inside out, so the first corner sets both ends.
    ScreenRect out{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            // Walks the four corners as centre plus or minus each axis times its half size, so a
            // turned box is covered whole. With half sizes 2 and 1, an upright box reaches 2
            // sideways and 1 up; turned by 90 degrees, with axes (0,1) and (-1,0), it reaches 1
            // sideways and 2 up.
            const engine::Vec2 corner{w.center.x + w.axisX.x * w.half.x * sx + w.axisY.x * w.half.y * sy,
                                      w.center.y + w.axisX.y * w.half.x * sx + w.axisY.y * w.half.y * sy};
            const engine::Vec3 s = camera->WorldToScreenPoint({corner.x, corner.y, 0});
            out.min = {std::min(out.min.x, s.x), std::min(out.min.y, s.y)};
            out.max = {std::max(out.max.x, s.x), std::max(out.max.y, s.y)};
        }
    return out;
}

// Gives (0, 0) when the node has no RectTransform.
engine::Vec2 GuideMask::ToLocal(engine::Vec2 screen) const {
    engine::Vec2 local{};
    if (const auto* rt = GetNode()->GetComponent<engine::RectTransform>()) rt->ScreenToLocal(screen, local);
    return local;
}

// The listener must come off before _button is reset, since the Ref is the way to reach it. A
// _buttonListener of 0 stands for no listener.
void GuideMask::Disconnect() {
    if (engine::Button* b = _button.Get(); b && _buttonListener) b->onClick.RemoveListener(_buttonListener);
    _button.Reset();
    _buttonListener = 0;
    _scene.Reset();
    _scene2.Reset();
}

void GuideMask::PlayGuide(engine::Button* targetBtn, std::function<void()> action) {
    Disconnect();
    // Set before the node is activated, because OnCreate hides the node again when nothing is
    // playing.
    IsPlaying = true;
    GetNode()->SetActive(true);
    target = targetBtn ? ButtonRect(*targetBtn) : std::nullopt;
    // A null button means a dark screen without a hole. No target is stored, so OnUpdate leaves it
    // alone and it stays until the next call.
    if (!targetBtn) {
        if (engine::HoleMask* m = Mask.Get()) m->ClearHole();
        return;
    }
    _button = engine::Ref<engine::Button>(targetBtn);
    PlaceHole();
    engine::Ref<GuideMask> self(this);
    _buttonListener = targetBtn->onClick.AddListener(this, [self, action = std::move(action)] {
        GuideMask* g = self.Get();
        if (!g) return;
        // Once: the handler takes itself off before the guide hides.
        if (engine::Button* b = g->_button.Get()) b->onClick.RemoveListener(g->_buttonListener);
        // Cleared here so that the Disconnect inside HideGuide does not take the same listener off
        // twice.
        g->_buttonListener = 0;
        g->_button.Reset();
        g->HideGuide();
        // Runs last so that it may start the next guide; hiding after it would wipe out what it
        // had just set up.
        if (action) action();
    });
}

void GuideMask::PlayGuide(engine::Node* sceneTarget, engine::Node* second) {
    Disconnect();
    IsPlaying = true;
    GetNode()->SetActive(true);
    _scene = engine::Ref<engine::Node>(sceneTarget);
    _scene2 = engine::Ref<engine::Node>(second);
    // PlaceHole writes target when one of the Refs resolves, so with a null sceneTarget an older
    // rectangle would survive and be lit.
    target.reset();
    PlaceHole();
}

void GuideMask::PlaceHole() {
    engine::HoleMask* m = Mask.Get();
    _target2.reset();
    if (engine::Button* b = _button.Get()) {
        target = ButtonRect(*b);
    } else if (engine::Node* n = _scene.Get()) {
        target = SceneRect(*n);
        // Two circles need both nodes measurable. If the second is missing or hidden, the first
        // gets the single rounded hole below.
        if (engine::Node* n2 = _scene2.Get(); n2 && target) {
            if (const auto r2 = SceneRect(*n2)) {
                _target2 = r2;
                const engine::Vec2 c1 = ToLocal(target->Center()), c2 = ToLocal(r2->Center());
                // A circle as large as the rectangle's area: a tall figure is not
                // lit up to its shoulders' width on both sides.
                auto radius = [this](const ScreenRect& r) {
                    // Half the side of a square of equal area, plus padding: 100 by 400 gives 100
                    // plus padding, where half the height would give 200. The floor of 1 keeps a
                    // flat rectangle from shrinking the radius to the padding alone.
                    return std::sqrt(std::max(r.Size().x * r.Size().y, 1.0f)) * 0.5f + padding;
                };
                CreateCircleMask({c1.x, c1.y, 0}, radius(*target), {c2.x, c2.y, 0}, radius(*r2));
                // The touch filter goes by the first target: a drag starts there.
                return;
            }
        }
    }
    if (!target) {
        // Nothing to show yet (the target is hidden or not there): all dark.
        if (m) m->ClearHole();
        return;
    }
    // Padding is added in screen units, before the change to local space.
    const ScreenRect padded{{target->min.x - padding, target->min.y - padding},
                            {target->max.x + padding, target->max.y + padding}};
    const engine::Vec2 a = ToLocal(padded.min), b = ToLocal(padded.max);
    // The local corners may arrive in either order, so the centre is their mean and the size an
    // absolute difference: (-40, 30) and (60, -10) give centre (10, 10) and size (100, 40).
    const engine::Vec2 pos{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    const engine::Vec2 size{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (_button.Get())
        CreateRectangleMask(pos, size);
    else
        CreateCircleRectangleMask(pos, size, cornerRadius);
}

void GuideMask::CreateRectangleMask(engine::Vec2 pos, engine::Vec2 widthAndHeight) {
    if (engine::HoleMask* m = Mask.Get()) m->SetRectangle(pos, widthAndHeight);
}

void GuideMask::CreateCircleRectangleMask(engine::Vec2 pos, engine::Vec2 widthAndHeight, float raid) {
    if (engine::HoleMask* m = Mask.Get()) m->SetRoundedRectangle(pos, widthAndHeight, raid);
}

// Just x and y of the centres are used; z is dropped.
void GuideMask::CreateCircleMask(engine::Vec3 pos, float rad, engine::Vec3 pos1, float rad1) {
    if (engine::HoleMask* m = Mask.Get()) m->SetCircles({pos.x, pos.y}, rad, {pos1.x, pos1.y}, rad1);
}

// Does not run the action given to PlayGuide; the button's listener does that itself after calling
// this.
void GuideMask::HideGuide() {
    Disconnect();
    IsPlaying = false;
    target.reset();
    _target2.reset();
    if (engine::HoleMask* m = Mask.Get()) m->ClearHole();
    GetNode()->SetActive(false);
}

// True blocks the touch and false lets it through to what lies below. With no mask, no hole or no
// usable transform the answer is true, so doubt blocks.
bool GuideMask::IsRaycastLocationValid(engine::Vec2 sp) const {
    const engine::HoleMask* m = Mask.Get();
    if (!m || m->shape == engine::HoleShape::None) return true;
    // The hole as drawn: the engine's mask knows its shape.
    engine::Vec2 local{};
    const auto* rt = GetNode()->GetComponent<engine::RectTransform>();
    if (!rt || !rt->ScreenToLocal(sp, local)) return true;
    return !m->InHole(local);
}

void GuideMask::OnUpdate(float /*dt*/) {
    // Scene targets move (a customer walks in); the mask refills only on a change.
    if (IsPlaying && (_scene.Get() || _button.Get())) PlaceHole();
}

std::string GuideMask::DebugState() const {
    if (!IsPlaying) return "playing=false";
    const engine::HoleMask* m = Mask.Get();
    const char* shape = "none";
    if (m) switch (m->shape) {
            case engine::HoleShape::Rectangle:
                shape = "rectangle";
                break;
            case engine::HoleShape::RoundedRectangle:
                shape = "rounded";
                break;
            case engine::HoleShape::TwoCircles:
                shape = "circles";
                break;
            case engine::HoleShape::None:
                break;
        }
    if (!target) return fmt::format("playing=true hole={}", shape);
    // The numbers are the first target's left, lower, right and upper screen bounds without
    // padding, as in "target=10,20,110,60"; a second circle's target is not printed.
    return fmt::format("playing=true hole={} target={:.0f},{:.0f},{:.0f},{:.0f}", shape, target->min.x,
                       target->min.y, target->max.x, target->max.y);
}

void GuideMask::Describe(engine::FieldVisitor& v) {
    v.Field("Mask", Mask);
    v.Field("IsPlaying", IsPlaying);
    v.Field("uiCamera", uiCamera);
    // padding counts in screen units, while cornerRadius goes to the mask beside sizes in local
    // units.
    v.Field("padding", padding);
    v.Field("cornerRadius", cornerRadius);
}

}  // namespace Chaatara::Game
