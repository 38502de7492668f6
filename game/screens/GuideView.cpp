/*
 * Shows a guide one step at a time: a step sets the text line, gives its target to the mask and
 * then places the panel. That order matters, because PlacePanel reads the hole rectangles the mask
 * holds. The placement is repeated on every update, so a moving target can push the panel to the
 * other end of the screen. Skipping, by button or back key, hides the mask and runs the handler
 * the opener set.
 */
#include "game/screens/GuideView.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIViewLogic.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

namespace {
// The panel's distance from the screen's top or bottom edge.
constexpr float kPanelTop = -320;
constexpr float kPanelBottom = 60;
constexpr float kScreenHeight = 1920;
// Room kept between a hole's rectangle and the panel (the hole's own padding and edge).
constexpr float kHoleMargin = 60;
}  // namespace

void GuideView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnSkip, this, [this] { OnClickSkip(); });
}

void GuideView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
}

void GuideView::OnClose() {
    if (GuideMask* mask = _guideMask.Get()) mask->HideGuide();
    _onSkip = nullptr;
    UIView::OnClose();
}

bool GuideView::IsShown() const {
    return Logic && Logic->isOpen && !Logic->isLoading;
}

void GuideView::SetLine(const std::string& textKey) {
    _textKey = textKey;
    if (Orlenta::UITextLocalize* text = _guideText.Get()) {
        text->key = textKey;
        text->OnChangeLanguage();
    }
}

void GuideView::ShowSceneStep(const std::string& textKey, engine::Node* target, engine::Node* second) {
    SetLine(textKey);
    if (GuideMask* mask = _guideMask.Get()) mask->PlayGuide(target, second);
    PlacePanel();
}

void GuideView::ShowButtonStep(const std::string& textKey, engine::Button* button,
                               std::function<void()> pressed) {
    SetLine(textKey);
    if (GuideMask* mask = _guideMask.Get()) mask->PlayGuide(button, std::move(pressed));
    PlacePanel();
}

void GuideView::PlacePanel() {
    const GuideMask* mask = _guideMask.Get();
    engine::Node* panel = _textPanel.Get();
    if (!mask || !panel) return;
    auto* rt = panel->GetComponent<engine::RectTransform>();
    if (!rt) return;
    // At the top unless a hole lies there, then at the foot of the screen.
    const float height = rt->SizeDelta().y;
    // Tests a panel whose upper edge is at `top`, in y-down pixels. With height 200 the upper spot
    // spans 320 to 520: a hole from 500 to 700, widened by 60 to 440 to 760, overlaps it. The
    // lower spot starts at 1920 - 60 - 200 = 1660, so that one is clear.
    auto clear = [&](float top) {
        for (const auto& hole : {mask->Target(), mask->SecondTarget()})
            if (hole && hole->max.y + kHoleMargin > top && hole->min.y - kHoleMargin < top + height)
                return false;
        return true;
    };
    // When holes block both spots the panel stays at the top.
    const bool onTop = clear(-kPanelTop) || !clear(kScreenHeight - kPanelBottom - height);
    // The anchor is compared too, because _panelOnTop starts as true whatever layout the panel was
    // loaded with.
    if (onTop == _panelOnTop && rt->AnchorMin().y == (onTop ? 1.0f : 0.0f)) return;
    _panelOnTop = onTop;
    const float y = onTop ? 1.0f : 0.0f;
    // Anchors and pivot share one y, so the anchored position is the gap between the panel's edge
    // and the same edge of its parent; y points up here, hence the negative offset at the top.
    rt->SetAnchorMin({0.5f, y});
    rt->SetAnchorMax({0.5f, y});
    rt->SetPivot({0.5f, y});
    rt->SetAnchoredPosition({0, onTop ? kPanelTop : kPanelBottom});
}

void GuideView::OnUpdate(float dt) {
    UIView::OnUpdate(dt);
    // The hole follows its targets; the line keeps out of its way.
    PlacePanel();
}

bool GuideView::OnBackKey() {
    // Without a skip handler the key is reported as not handled.
    if (!IsShown() || !_onSkip) return false;
    OnClickSkip();
    return true;
}

void GuideView::OnClickSkip() {
    if (GuideMask* mask = _guideMask.Get()) mask->HideGuide();
    // Moved to a local first, so the handler may set a new one or close the view, which clears
    // _onSkip, without destroying the function that is running.
    if (auto onSkip = std::move(_onSkip)) onSkip();
}

std::string GuideView::DebugState() const {
    return fmt::format("step={} panel={}", _textKey.empty() ? "-" : _textKey, _panelOnTop ? "top" : "bottom");
}

void GuideView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_guideMask", _guideMask);
    v.Field("_guideText", _guideText);
    v.Field("_textPanel", _textPanel);
    v.Field("_btnSkip", _btnSkip);
}

}  // namespace Chaatara::Game
