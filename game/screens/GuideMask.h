#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// A screen rectangle (reference pixels, origin top-left, y down).
struct ScreenRect {
    engine::Vec2 min{}, max{};
    engine::Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    engine::Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
    bool Contains(engine::Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
};

// Darkens the screen except a hole over one target, lets touches through
// only inside the hole, and hides itself once the target's job is done. The
// target is a button (the guide ends when it is pressed) or one or two scene
// objects (the hole lies over their colliders' screen rectangles and follows
// them; touches inside reach the scene; the caller ends the guide). Sits on
// a full-screen node with a HoleMask (`Mask`) and a button without looks, so
// touches outside the hole are taken and do nothing.
class GuideMask : public engine::Component {
public:
    engine::Ref<engine::HoleMask> Mask;
    bool IsPlaying = false;
    // The camera the scene targets are seen through; the main camera when unset.
    engine::Ref<engine::Camera> uiCamera;
    // Extra room around a target, in reference pixels.
    float padding = 16;
    float cornerRadius = 28;

    // A hole over the button; pressing it hides the guide, then runs `action`.
    void PlayGuide(engine::Button* targetBtn, std::function<void()> action = {});
    // A rounded hole over a scene object, or two round holes over two (a drag
    // from the first to the second).
    void PlayGuide(engine::Node* sceneTarget, engine::Node* second = nullptr);
    void HideGuide();

    // The holes, in the mask's own space (its centre at the origin, y up).
    void CreateRectangleMask(engine::Vec2 pos, engine::Vec2 widthAndHeight);
    void CreateCircleRectangleMask(engine::Vec2 pos, engine::Vec2 widthAndHeight, float raid);
    void CreateCircleMask(engine::Vec3 pos, float rad, engine::Vec3 pos1, float rad1);

    // The touch filter: with no target every touch is the mask's; otherwise
    // only one outside the hole.
    bool IsRaycastLocationValid(engine::Vec2 sp) const;
    // The screen rectangle of the target (none without one).
    std::optional<ScreenRect> Target() const { return target; }
    // The second scene target's screen rectangle (two holes), or none.
    std::optional<ScreenRect> SecondTarget() const { return _target2; }

    // The screen rectangle of a node's first enabled box collider (or of its
    // rectangle); none when neither can be seen.
    std::optional<ScreenRect> SceneRect(const engine::Node& node) const;
    static std::optional<ScreenRect> ButtonRect(const engine::Button& button);

    void OnCreate() override;
    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    // Places the hole over the targets' rectangles as they are now.
    void PlaceHole();
    engine::Vec2 ToLocal(engine::Vec2 screen) const;
    void Disconnect();

    std::optional<ScreenRect> target;
    std::optional<ScreenRect> _target2;
    engine::Ref<engine::Button> _button;
    int _buttonListener = 0;
    engine::Ref<engine::Node> _scene, _scene2;
};

}  // namespace Chaatara::Game
