#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UITextLocalize.h"
#include "framework/ui/UIView.h"
#include "game/screens/GuideMask.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// The guide over a screen or the kitchen: the darkening mask with its hole,
// one short localized line on a panel kept clear of the hole, and a skip
// button. Whoever opens it sets the steps (ShowSceneStep, ShowButtonStep)
// and hears the skip through SetSkipHandler.
class GuideView : public Orlenta::UIView {
public:
    engine::Ref<GuideMask> _guideMask;
    engine::Ref<Orlenta::UITextLocalize> _guideText;
    engine::Ref<engine::Node> _textPanel;
    engine::Ref<engine::Button> _btnSkip;

    // A hole over one scene object, or two round holes (a drag from the
    // first to the second), with the line of `textKey`.
    void ShowSceneStep(const std::string& textKey, engine::Node* target, engine::Node* second = nullptr);
    // A hole over a button: pressing it ends the step, then runs `pressed`.
    void ShowButtonStep(const std::string& textKey, engine::Button* button, std::function<void()> pressed);
    void SetSkipHandler(std::function<void()> onSkip) { _onSkip = std::move(onSkip); }
    const std::string& TextKey() const { return _textKey; }
    // Opened and loaded.
    bool IsShown() const;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnUpdate(float dt) override;
    // Back does what the skip button does while the guide shows a step.
    bool OnBackKey() override;
    void OnClickSkip();
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    void SetLine(const std::string& textKey);
    // The line's panel over the half of the screen the hole is not in.
    void PlacePanel();

    std::string _textKey;
    std::function<void()> _onSkip;
    bool _panelOnTop = true;
};

}  // namespace Chaatara::Game
