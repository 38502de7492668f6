#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UITextLocalize.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// What a confirmation asks: text keys of the title, the question (filled
// with `messageArgs` as {0}, {1}, ...) and the confirming button, and what a
// confirmation does. A callback that reaches a view holds it weakly.
struct ConfirmInfo {
    std::string titleKey;
    std::string messageKey;
    std::vector<std::string> messageArgs;
    std::string confirmKey;
    std::function<void()> onConfirm;
};

// A window that asks before something that cannot be taken back. Keeping
// things as they are is the default: the cancel button, a tap beside the
// window and the back key all close it without doing anything; only the
// confirm button runs the action, once.
class ConfirmWindow : public Orlenta::UIView {
public:
    static constexpr const char* kName = "ConfirmWindow";

    engine::Ref<engine::Label> _txtTitle, _txtMessage;
    engine::Ref<Orlenta::UITextLocalize> _txtConfirm;  // the confirm button's label
    engine::Ref<engine::Button> _btnConfirm, _btnCancel;
    ConfirmInfo _info;

    // Opens the window with that question.
    static void Ask(ConfirmInfo info);

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnLanguageChange() override;
    void OnClose() override;
    void CloseSelf() override;
    void OnConfirm();
    // Fills the texts in the current language.
    void ShowTexts();

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
