#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class ClipAnimation;
class FieldVisitor;
class Node;
struct EnumInfo;
}  // namespace engine

namespace Orlenta {

// The open and close transition of a view, on its root. It runs on unscaled
// frame time, so transitions go on while the game's time scale is 0.
// playRate is the progress: 0 fully closed, 1 fully open; an open starts from
// 0 and takes (1 - playRate) x animTime, a close takes playRate x animTime.
class UIViewAnimation : public engine::Component {
public:
    enum class UIAppearType : int32_t {
        None = 0,
        Animation = 1,  // the default clip of `anim`
        Alpha = 2,
        AlphaAndAnimation = 3,
        Scale = 4,
        ScaleAndAlpha = 5,
    };
    enum class ViewType : int32_t { None = 0, Open = 1, Close = 2 };

    UIAppearType openType = UIAppearType::None;
    UIAppearType closeType = UIAppearType::None;
    engine::Ref<engine::ClipAnimation> anim;
    // The node that is scaled; none: this node.
    engine::Ref<engine::Node> target;
    float animTime = 0.2f;
    float playRate = 0;

    engine::Node* Target() const;
    // Starts the open transition; `callBack` runs when it ends (at once when
    // the node is inactive). A close still running first ends with its callback.
    void Open(std::function<void()> callBack);
    // Starts the close transition, likewise.
    void Close(std::function<void()> callback);
    // One step of the running transition.
    void PlayAlphaAndScale(UIAppearType type, bool back);
    // Runs the pending callback and ends the transition.
    void Finish();

    ViewType RunningType() const { return _viewType; }
    // Ends a running close now, running its callback (a view reopened during
    // its close finishes that close first).
    void FinishClose();

    void OnStart() override;
    void OnUpdate(float dt) override;
    void Describe(engine::FieldVisitor& v);

private:
    engine::CanvasGroup* Group();
    void Apply(UIAppearType type);
    // Plays the clip from `from` at `direction` x its length / animTime; false without one.
    bool PlayClip(float from, float direction);
    void RunPending();

    float _duration = 0;
    std::function<void()> _callback;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    ViewType _viewType = ViewType::None;
};

const engine::EnumInfo& EnumInfoOf(UIViewAnimation::UIAppearType);

}  // namespace Orlenta
