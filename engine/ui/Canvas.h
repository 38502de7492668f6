#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

class FieldVisitor;
class Graphic;
struct EnumInfo;

enum class CanvasMode : uint8_t {
    // Drawn after every camera, over the whole screen.
    ScreenOverlay,
    // Fills the view of `camera` and is drawn in that camera's pass, sorted
    // with the camera's other drawables (an overlay UI camera).
    ScreenCamera,
    // A rectangle in the world (the node's transform places it), drawn by
    // every camera that sees the node's layer.
    World,
};
const EnumInfo& EnumInfoOf(CanvasMode);

// The root of a tree of UI nodes: it draws the graphics below it in
// hierarchy order (later siblings in front) and the pointer router hits
// them in the reverse order.
//
// A root canvas (one with no enabled canvas above it) in a screen mode
// sizes its rectangle to the screen in canvas units: the reference
// resolution scaled to the screen, matching the width (0), the height (1)
// or a blend. It also places its node: an overlay canvas's world space is
// reference-resolution pixels with y up and the origin at the screen's
// bottom-left corner; a camera canvas lies in front of its camera and fills
// its view, so world positions of its nodes are in that camera's world.
//
// A canvas below another one draws with it, unless overrideSorting gives it
// its own sorting order (views above the layer they live on). A disabled
// canvas hides its subtree from drawing and from the pointer.
class Canvas : public Drawable {
public:
    CanvasMode mode = CanvasMode::ScreenOverlay;
    // ScreenCamera: the camera it fills. World: the camera touches are seen
    // through (none: the main camera).
    Ref<Camera> camera;
    bool overrideSorting = false;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 1;  // 0: match the width, 1: the height
    float planeDistance = 100;     // ScreenCamera: distance in front of the camera
    // Whether the pointer router looks at this canvas's graphics.
    bool receivesPointer = true;

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas above this one, or null.
    Canvas* ParentCanvas() const;
    // Draws its own subtree (a root or an override-sorting canvas).
    bool DrawsSeparately() const { return IsRootCanvas() || overrideSorting; }
    // The canvas whose draw call draws this one's graphics.
    Canvas* DrawingCanvas() const;
    // Reference screen pixels per canvas unit.
    float ScaleFactor() const;
    // The size of the screen in canvas units.
    Vec2 ScreenSizeInCanvasUnits() const;
    CanvasMode EffectiveMode() const;

    DrawSpace Space() const override;
    const Camera* TargetCamera() const override;
    void Draw(DrawContext& context) override;

    // The camera its screen points go through (null: the overlay mapping).
    const Camera* EventCamera() const;
    // A screen point (reference pixels, y down) in the canvas's world space, and back.
    bool ScreenToWorld(Vec2 screen, Vec2& world) const;
    bool WorldToScreen(Vec2 world, Vec2& screen) const;
    // Places a root screen canvas's node over the screen or in front of its camera.
    void UpdateRootTransform();

    // Graphics drawn by this canvas's last draw (any pass).
    int LastDrawnGraphics() const { return _lastDrawn; }

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v);

private:
    int _lastDrawn = 0;
};

// Fades and switches off the pointer for a whole subtree. Groups multiply
// down the hierarchy unless one ignores the groups above it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    void Describe(FieldVisitor& v);
};

// Clips the graphics below it to its rectangle (as the screen's axis-aligned
// box around it), for drawing and for the pointer: the viewport of a scroll view.
class RectMask : public Component {
public:
    void Describe(FieldVisitor&) {}
};

// Group alpha of a node (the product of its enabled groups).
float GroupAlphaOf(const Node* node);
// Whether the groups above a node let selectables work / let the pointer hit.
bool GroupsAllowInteraction(const Node* node);
bool GroupsBlockRaycasts(const Node* node);

}  // namespace engine
