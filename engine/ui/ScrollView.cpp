/*
 * Moves a content rectangle behind a viewport by dragging, gliding, springing back and scrollbars.
 * Drag events place the content directly; StepMotion, run in the late update, does the gliding and
 * springing, measures the speed of a drag, and reports changes to the scrollbars and listeners.
 * The limits are worked out from _viewBounds and _contentBounds, both in the viewport's space.
 * These are cached, so UpdateBounds has to run after the content moves and before CalculateOffset
 * is asked how far it is out of place.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"

namespace engine {

const EnumInfo& EnumInfoOf(ScrollMovement) {
    static constexpr EnumEntry names[] = {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
    static constexpr EnumInfo info{names};
    return info;
}

namespace {
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Turns a pull past the edge into the smaller distance shown, with the same sign and always less
// than viewSize. In a view of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring toward `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x without calling exp: for x = 1 it gives 1 / 2.715, about 0.368.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step went past the target from either side; the value then lands on the target
    // with no speed left, so the spring does not swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollView::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}

// Without a view the old bounds stay; without content the content bounds become empty. The
// content's box is taken from its world corners, so scale and rotation between the two nodes are
// accounted for.
void ScrollView::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    _viewBounds = view->Rect();
    if (!c) {
        _contentBounds = {};
        return;
    }
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& p : corners) {
        const Vec2 l = view->GetNode()->WorldToLocal(p.XY());
        x0 = std::min(x0, l.x), y0 = std::min(y0, l.y), x1 = std::max(x1, l.x), y1 = std::max(y1, l.y);
    }
    UIRect b{x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const Vec2 pivot = c->Pivot();
    // Widening the box leaves nothing hidden, so small content has no room to scroll. The pivot
    // decides which side grows: in the height case below, pivot y 1 keeps the top edge and extends
    // the box downwards.
    if (b.width < _viewBounds.width) {
        const float excess = _viewBounds.width - b.width;
        b.x -= excess * pivot.x;
        b.width = _viewBounds.width;
    }
    if (b.height < _viewBounds.height) {
        const float excess = _viewBounds.height - b.height;
        b.y -= excess * pivot.y;
        b.height = _viewBounds.height;
    }
    _contentBounds = b;
}

// Returns the shift that closes a gap between the content's edge and the view's after the content
// has moved by delta, or zero if there is none. If the view's top is at 400 and the content's
// would be at 380, offset.y is 20. The box is at least as large as the view, so one side at most
// can have a gap and else-if is enough.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Vec2 min = _contentBounds.Min() + delta, max = _contentBounds.Max() + delta;
    const Vec2 vmin = _viewBounds.Min(), vmax = _viewBounds.Max();
    if (horizontal) {
        if (min.x > vmin.x + 0.001f)
            offset.x = vmin.x - min.x;
        else if (max.x < vmax.x - 0.001f)
            offset.x = vmax.x - max.x;
    }
    if (vertical) {
        if (max.y < vmax.y - 0.001f)
            offset.y = vmax.y - max.y;
        else if (min.y > vmin.y + 0.001f)
            offset.y = vmin.y - min.y;
    }
    return offset;
}

void ScrollView::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 cur = c->AnchoredPosition();
    // An axis that is switched off keeps its current position, whatever the caller worked out.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (!(p == cur)) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !view || !content) return;
    UpdateBounds();
    // From where the finger went down, so the content stays under it.
    if (!view->ScreenToLocal(e.pressPosition, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _dragging = true;
}

void ScrollView::OnDrag(PointerEvent& e) {
    RectTransform* view = ViewRect();
    if (!_dragging || !view || !content) return;
    Vec2 local;
    if (!view->ScreenToLocal(e.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag instead of adding up event steps, so errors do not build
    // up and the content returns exactly when the finger does.
    Vec2 position = _contentStart + (local - _pointerStart);
    // The bounds describe the content where it is now, so the delta is taken from its current
    // position and not from _contentStart.
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    if (movementType == ScrollMovement::Elastic) {
        // The full offset has already put the content back at the edge; this lets part of the pull
        // through again. Pulled 100 too far in a view of 400, the content shows about 48 past the
        // edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    if (!_dragging) return;
    _dragging = false;
    onDragEnd.Invoke();
}

// The bars drive the content through SetNormalized. The listener ids are kept so that OnDisable
// can remove them.
void ScrollView::OnEnable() {
    if (Scrollbar* s = horizontalScrollbar.Get())
        _hScrollListener = s->onValueChanged.AddListener(this, [this](float v) { SetNormalized(v, 0); });
    if (Scrollbar* s = verticalScrollbar.Get())
        _vScrollListener = s->onValueChanged.AddListener(this, [this](float v) { SetNormalized(v, 1); });
}

// Ends a drag without raising onDragEnd, and drops the speed so that no glide resumes on enabling.
void ScrollView::OnDisable() {
    if (Scrollbar* s = horizontalScrollbar.Get()) s->onValueChanged.RemoveListener(_hScrollListener);
    if (Scrollbar* s = verticalScrollbar.Get()) s->onValueChanged.RemoveListener(_vScrollListener);
    _hScrollListener = _vScrollListener = 0;
    _dragging = false;
    _velocity = {};
}

void ScrollView::OnLateUpdate(float) {
    // Sizes set by layout groups and fitters must be current before the content moves.
    if (UISystem* ui = UISystem::Current(); ui && GetNode())
        if (auto* rt = GetNode()->GetComponent<RectTransform>()) ui->EnsureLayout(rt->GetCanvas());
    // Unscaled time is used in place of the parameter, so scrolling does not follow the game's
    // time scale.
    StepMotion(Time::UnscaledDeltaTime());
}

void ScrollView::StepMotion(float dt) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const Vec2 offset = CalculateOffset({});
    // Gliding, springing back or following a finger: the content moves next frame too.
    if (_dragging || !(offset == Vec2{}) || !(_velocity == Vec2{})) KeepAwake();
    if (!_dragging && (!(offset == Vec2{}) || !(_velocity == Vec2{}))) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An axis out of bounds is sprung back even without inertia; the glide below applies
            // to an axis within its limits, or to one that is not elastic.
            if (movementType == ScrollMovement::Elastic && Get(offset, axis) != 0) {
                float speed = Get(_velocity, axis);
                At(position, axis) =
                    SmoothDamp(Get(c->AnchoredPosition(), axis),
                               Get(c->AnchoredPosition(), axis) + Get(offset, axis), speed, elasticity, dt);
                // Speeds under 1 count as rest. Otherwise the velocity would stay slightly above
                // zero and keep the view awake.
                if (std::fabs(speed) < 1) speed = 0;
                At(_velocity, axis) = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: a rate of 0.25 over 0.5 seconds leaves half.
                At(_velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(Get(_velocity, axis)) < 1) At(_velocity, axis) = 0;
                At(position, axis) += Get(_velocity, axis) * dt;
            } else {
                At(_velocity, axis) = 0;
            }
        }
        if (!horizontal) _velocity.x = 0;
        if (!vertical) _velocity.y = 0;
        if (movementType == ScrollMovement::Clamped)
            position = position + CalculateOffset(position - c->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Tracks the finger's speed for the glide after release. It must run before _prevPosition is
    // updated below. The blend evens out jumps: a 0.02 second frame takes in a fifth of the new
    // speed, and one of 0.1 seconds or more takes all of it.
    if (_dragging && inertia && dt > 0) {
        const Vec2 now = c->AnchoredPosition();
        const Vec2 v = (now - _prevPosition) * (1 / dt);
        const float k = Clamp01(dt * 10);
        _velocity = {Lerp(_velocity.x, v.x, k), Lerp(_velocity.y, v.y, k)};
    }
    const Vec2 pos = c->AnchoredPosition();
    if (!(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        !(pos == _prevPosition)) {
        UpdateScrollbars();
        onValueChanged.Invoke(NormalizedPosition());
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        // Stores the position read before the listeners ran, so a move made by one of them is
        // noticed in the next step.
        _prevPosition = pos;
    }
}

// 0 means the left or bottom edges line up, 1 the right or top ones, so a vertical view at its top
// reads 1. With content 1000 high, a view of 400 and the content's bottom 600 below the view's,
// the result is 600 / 600 = 1.
Vec2 ScrollView::NormalizedPosition() {
    UpdateBounds();
    Vec2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Get(_contentBounds.Size(), axis) - Get(_viewBounds.Size(), axis);
        if (hidden <= 0.001f) {
            At(out, axis) = Get(_viewBounds.Min(), axis) > Get(_contentBounds.Min(), axis) ? 1.0f : 0.0f;
            continue;
        }
        At(out, axis) = (Get(_viewBounds.Min(), axis) - Get(_contentBounds.Min(), axis)) / hidden;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

void ScrollView::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = Get(_contentBounds.Size(), axis) - Get(_viewBounds.Size(), axis);
    // Where the content's lower edge has to lie. With 600 hidden, a value of 0.25 puts it 150
    // below the view's edge; content now 600 below it moves up by 450.
    const float minPos = Get(_viewBounds.Min(), axis) - value * hidden;
    Vec2 ap = c->AnchoredPosition();
    const float next = Get(ap, axis) + minPos - Get(_contentBounds.Min(), axis);
    if (std::fabs(Get(ap, axis) - next) > 0.01f) {
        At(ap, axis) = next;
        c->SetAnchoredPosition(ap);
        // Stops a glide on this axis, which would otherwise carry the content away from the
        // position just set.
        At(_velocity, axis) = 0;
        UpdateBounds();
    }
}

void ScrollView::UpdateScrollbars() {
    if (Scrollbar* s = horizontalScrollbar.Get()) {
        // The handle covers the visible share: a view of 400 over content of 1000 gives 0.4.
        s->SetSize(_contentBounds.width > 0 ? Clamp01(_viewBounds.width / _contentBounds.width) : 1);
        // Set without notifying, since the listener added in OnEnable would pass the value back to
        // SetNormalized and could stop a glide.
        s->SetValueWithoutNotify(NormalizedPosition().x);
    }
    if (Scrollbar* s = verticalScrollbar.Get()) {
        s->SetSize(_contentBounds.height > 0 ? Clamp01(_viewBounds.height / _contentBounds.height) : 1);
        s->SetValueWithoutNotify(NormalizedPosition().y);
    }
}

void ScrollView::Describe(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("horizontalScrollbar", horizontalScrollbar);
    v.Field("verticalScrollbar", verticalScrollbar);
}

}  // namespace engine
