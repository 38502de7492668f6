#pragma once
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/UIView.h"

namespace engine {
class Button;
class FieldVisitor;
class Label;
class Node;
}  // namespace engine

namespace Orlenta {

// A small view for tests and the headless runner ("TestView" in the view
// list): a title showing the localized text of `titleKey` (or of the key
// given as the open's user data) in the current language, re-texted on every
// language change, and a close button. A tap on its window mask closes it.
// Its opens, texts and closes are written to the log.
class TestView : public UIView {
public:
    engine::Ref<engine::Label> title;
    std::string titleKey;
    engine::Ref<engine::Button> closeButton;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnLanguageChange() override;
    void OnClose() override;
    void CloseSelf() override;
    void Describe(engine::FieldVisitor& v);

    // The text the title was last given.
    const std::string& ShownText() const { return _shown; }

private:
    void Refresh();
    std::string _key;
    std::string _shown;
};

// A stand-in for the game's top bar: shows the nodes of the counters whose
// bits are set.
class TestTopBar : public UISubView, public IUITopBar {
public:
    engine::Ref<engine::Node> comCoin;
    engine::Ref<engine::Node> comDiamond;
    engine::Ref<engine::Node> comEnergy;

    void Show(ETopType topType) override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Orlenta
