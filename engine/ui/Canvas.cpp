/*
 * Places canvases on the screen or before a camera, and draws the graphics below them. Draw first
 * settles a root canvas's transform, builds the matrix from world to target, and then lets
 * DrawWalk go down the node tree with the group alpha and clip gathered so far. Mode, scale and
 * camera are read from the root canvas, so nested canvases share them. The free functions at the
 * end walk the other way, from a node up through its canvas groups.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumInfo& EnumInfoOf(CanvasMode) {
    // The numbers are the enumerators' values, so they must change together with CanvasMode.
    static constexpr EnumEntry names[] = {{"ScreenOverlay", 0}, {"ScreenCamera", 1}, {"World", 2}};
    static constexpr EnumInfo info{names};
    return info;
}

namespace {

Vec2 ScreenSize() {
    return Camera::ReferenceSize();
}

// Overlay world space (reference pixels, y up) to screen points (y down), and back.
Affine2D OverlayToScreen() {
    // Gives y' = height - y, which is its own inverse: with a height of 1920, world y 0 maps to
    // 1920 and world y 1920 to 0.
    return {1, 0, 0, -1, 0, ScreenSize().y};
}

// A clip box in target pixels. Inactive means no clipping at all, while an active box of zero size
// hides everything.
struct ClipState {
    bool active = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One depth-first pass over a canvas's subtree. Each node's graphics are emitted before its
// children's, so children and later siblings land on top.
struct DrawWalk {
    DrawContext& ctx;
    Affine2D worldToTarget;
    Canvas* canvas;
    int drawn = 0;

    void SetClip(const ClipState& c) {
        if (!c.active) {
            ctx.Batcher().SetClip(nullptr);
            return;
        }
        // Rounds outwards so that partly covered pixels stay in: edges 10.4 and 20.2 give x 10 and
        // width 21 - 10 = 11.
        const int x = static_cast<int>(std::floor(c.x0)), y = static_cast<int>(std::floor(c.y0));
        PixelRect r{x, y, std::max(0, static_cast<int>(std::ceil(c.x1)) - x),
                    std::max(0, static_cast<int>(std::ceil(c.y1)) - y)};
        ctx.Batcher().SetClip(&r);
    }

    void Visit(Node* node, float alpha, const ClipState& clip, bool isRoot) {
        if (!node->ActiveSelf()) return;
        if (!isRoot) {
            if (auto* c = node->GetComponent<Canvas>()) {
                // Returning here skips the whole subtree, not just this node. The canvas being
                // drawn is passed as isRoot, or an override-sorting one would skip itself.
                if (!c->Enabled() || c->overrideSorting) return;  // hidden, or drawn on its own
            }
        }
        float a = alpha;
        if (auto* g = node->GetComponent<CanvasGroup>(); g && g->Enabled())
            a = g->ignoreParentGroups ? g->alpha : a * g->alpha;
        ClipState inner = clip;
        bool clipChanged = false;
        if (auto* m = node->GetComponent<RectMask>(); m && m->Enabled()) {
            if (auto* rt = node->GetComponent<RectTransform>()) {
                // All four corners are mapped because a rotated or flipped mask has no fixed
                // minimum corner; the clip is the box around them.
                Vec3 corners[4];
                rt->GetWorldCorners(corners);
                float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
                for (auto& p : corners) {
                    const Vec2 t = worldToTarget.Apply(p.XY());
                    x0 = std::min(x0, t.x), y0 = std::min(y0, t.y), x1 = std::max(x1, t.x),
                    y1 = std::max(y1, t.y);
                }
                // A nested mask can only narrow the clip it inherits.
                if (inner.active) {
                    x0 = std::max(x0, inner.x0), y0 = std::max(y0, inner.y0);
                    x1 = std::min(x1, inner.x1), y1 = std::min(y1, inner.y1);
                }
                // Boxes that don't meet would come out inverted, so the far edge is raised to the
                // near one: x0 50 and x1 30 become 50 and 50, an empty clip that is still active.
                inner = {true, x0, y0, std::max(x0, x1), std::max(y0, y1)};
                clipChanged = true;
                SetClip(inner);
            }
        }
        // Only this node's own graphics are skipped at zero alpha. The children are still visited,
        // since a group below with ignoreParentGroups can start from its own alpha.
        if (a > 0) {
            const Affine2D m = worldToTarget * node->LocalToWorld();
            for (const auto& comp : node->Components()) {
                auto* g = dynamic_cast<Graphic*>(comp.get());
                if (!g || !g->Enabled() || g->IsDestroyRequested()) continue;
                if (g->Emit(ctx, m, a)) ++drawn;
            }
        }
        for (size_t i = 0; i < node->ChildCount(); ++i) Visit(node->Child(i), a, inner, false);
        // The batcher holds a single current clip, so the inherited one goes back before the next
        // sibling is visited.
        if (clipChanged) SetClip(clip);
    }
};

}  // namespace

Canvas* Canvas::ParentCanvas() const {
    const Node* n = GetNode();
    for (n = n ? n->Parent() : nullptr; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (Canvas* p = c->ParentCanvas()) c = p;
    return c;
}

Canvas* Canvas::DrawingCanvas() const {
    // The loop ends at the root at the latest, because a root always draws separately;
    // ParentCanvas is therefore not null inside it.
    Canvas* c = const_cast<Canvas*>(this);
    while (!c->DrawsSeparately()) c = c->ParentCanvas();
    return c;
}

CanvasMode Canvas::EffectiveMode() const {
    const Canvas* root = RootCanvas();
    // A camera canvas without a camera falls back to the overlay, which lets UpdateRootTransform
    // use the camera unchecked.
    if (root->mode == CanvasMode::ScreenCamera && !root->camera) return CanvasMode::ScreenOverlay;
    return root->mode;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    const Vec2 s = ScreenSize();
    const Vec2 r = root->referenceResolution;
    if (r.x <= 0 || r.y <= 0 || s.x <= 0 || s.y <= 0) return 1;
    const float m = Clamp01(root->matchWidthOrHeight);
    // Blends the two ratios as logarithms, so doubling one and halving the other cancel out at
    // 0.5. With ratios of 2 in width and 1 in height, a match of 0.5 gives 2^0.5, about 1.41.
    const float lw = std::log2(s.x / r.x), lh = std::log2(s.y / r.y);
    return std::exp2(Lerp(lw, lh, m));
}

Vec2 Canvas::ScreenSizeInCanvasUnits() const {
    const float k = ScaleFactor();
    const Vec2 s = ScreenSize();
    return {s.x / k, s.y / k};
}

DrawSpace Canvas::Space() const {
    return EffectiveMode() == CanvasMode::ScreenOverlay ? DrawSpace::Screen : DrawSpace::World;
}

const Camera* Canvas::TargetCamera() const {
    const Canvas* root = RootCanvas();
    if (root->mode == CanvasMode::ScreenCamera) return root->camera.Get();
    return nullptr;
}

const Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (EffectiveMode()) {
        case CanvasMode::ScreenOverlay:
            return nullptr;
        case CanvasMode::ScreenCamera:
            return root->camera.Get();
        case CanvasMode::World:
            return root->camera ? root->camera.Get() : Camera::Main();
    }
    return nullptr;
}

bool Canvas::ScreenToWorld(Vec2 screen, Vec2& world) const {
    if (EffectiveMode() == CanvasMode::ScreenOverlay) {
        world = OverlayToScreen().Inverse().Apply(screen);
        return true;
    }
    const Camera* cam = EventCamera();
    // On failure the output argument is left as it was.
    if (!cam) return false;
    world = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).XY();
    return true;
}

bool Canvas::WorldToScreen(Vec2 world, Vec2& screen) const {
    if (EffectiveMode() == CanvasMode::ScreenOverlay) {
        screen = OverlayToScreen().Apply(world);
        return true;
    }
    const Camera* cam = EventCamera();
    if (!cam) return false;
    screen = cam->WorldToScreenPoint({world.x, world.y, 0}).XY();
    return true;
}

void Canvas::UpdateRootTransform() {
    Node* n = GetNode();
    if (!n || !IsRootCanvas()) return;
    const CanvasMode m = EffectiveMode();
    // A world canvas keeps the transform its node was given.
    if (m == CanvasMode::World) return;
    EnsureRect(n);
    const float k = ScaleFactor();
    Vec3 pos;
    float rot = 0, scale = k;
    if (m == CanvasMode::ScreenOverlay) {
        const Vec2 s = ScreenSize();
        pos = {s.x * 0.5f, s.y * 0.5f, 0};
    } else {
        const Camera* cam = camera.Get();
        const Node* cn = cam->GetNode();
        const Vec3 cp = cn ? cn->Position() : Vec3{};
        pos = {cp.x, cp.y, cp.z + planeDistance};
        rot = cn ? cn->Rotation() : 0;
        scale = cam->UnitsPerPixel() * k;
    }
    // The position set below is the centre of the screen or view, so the rectangle has to hang
    // from its centre.
    if (auto* rt = n->GetComponent<RectTransform>(); rt && !(rt->Pivot() == Vec2{0.5f, 0.5f}))
        rt->SetPivot({0.5f, 0.5f});
    const Vec3 cur = n->Position();
    // Writes only on a real difference, so a settled canvas is not moved again on each draw.
    if (std::fabs(cur.x - pos.x) > 1e-4f || std::fabs(cur.y - pos.y) > 1e-4f ||
        std::fabs(cur.z - pos.z) > 1e-4f)
        n->SetPosition(pos);
    if (std::fabs(n->Rotation() - rot) > 1e-4f) n->SetRotation(rot);
    Vec3 parentScale{1, 1, 1};
    if (n->Parent()) parentScale = n->Parent()->LossyScale();
    // Divides out the parents' scale so that the world scale comes to the wanted one: 0.5 under a
    // parent scaled by 2 needs a local 0.25. A zero parent scale is left out of the division.
    const Vec3 want{parentScale.x != 0 ? scale / parentScale.x : scale,
                    parentScale.y != 0 ? scale / parentScale.y : scale, 1};
    const Vec3 ls = n->LocalScale();
    if (std::fabs(ls.x - want.x) > 1e-6f || std::fabs(ls.y - want.y) > 1e-6f) n->SetLocalScale(want);
}

void Canvas::Draw(DrawContext& context) {
    _lastDrawn = 0;
    Node* n = GetNode();
    if (!n || !DrawsSeparately()) return;
    // Has to come before the walk, which reads the world matrices that this may change.
    if (IsRootCanvas()) UpdateRootTransform();
    Affine2D worldToTarget = context.View().toTarget;
    // The right-hand matrix applies first: overlay world to screen points, then screen points to
    // the target.
    if (EffectiveMode() == CanvasMode::ScreenOverlay) worldToTarget = worldToTarget * OverlayToScreen();
    DrawWalk walk{context, worldToTarget, this};
    float alpha = 1;
    // Starts at the parent, because Visit applies the canvas node's own group; starting at the
    // node would count that group twice.
    for (const Node* p = n->Parent(); p; p = p->Parent())
        if (auto* g = p->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            alpha *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    walk.Visit(n, alpha, {}, true);
    // Keeps a clip from this canvas off whatever the batcher draws next.
    context.Batcher().SetClip(nullptr);
    _lastDrawn = walk.drawn;
}

void Canvas::OnEnable() {
    if (GetNode()) EnsureRect(GetNode());
    if (UISystem* ui = UISystem::Current()) ui->RegisterCanvas(this);
    RenderSystem::Current();  // the draw pass exists from now on
    UpdateRootTransform();
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Current()) ui->UnregisterCanvas(this);
}

void Canvas::Describe(FieldVisitor& v) {
    v.Field("mode", mode);
    v.Field("camera", camera);
    v.Field("overrideSorting", overrideSorting);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("planeDistance", planeDistance);
    v.Field("receivesPointer", receivesPointer);
}

void CanvasGroup::Describe(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

float GroupAlphaOf(const Node* node) {
    float a = 1;
    for (const Node* n = node; n; n = n->Parent())
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            // The ignoring group's own alpha still counts before the walk stops: 0.8 below an
            // ignoring 0.5 below 0.2 gives 0.8 × 0.5 = 0.4.
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    return a;
}

bool GroupsAllowInteraction(const Node* node) {
    for (const Node* n = node; n; n = n->Parent())
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            // Checked before the break, so a group that ignores its parents can still refuse for
            // itself, but is not bound by the groups above.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool GroupsBlockRaycasts(const Node* node) {
    for (const Node* n = node; n; n = n->Parent())
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            // One enabled group that lets rays through is enough to decide for the node, unless an
            // ignoring group lower down ends the walk first.
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

}  // namespace engine
