#pragma once
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UITextLocalize.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// The settings screen: sound, music, vibration and "tap to move" switches, the player id
// (a tap copies it), the language window, feedback, terms and privacy pages.
class SettingView : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Toggle> _toggleSound, _toggleBGM, _toggleVibration;
    // "Tap to move": products are moved by two taps instead of a drag.
    engine::Ref<engine::Toggle> _toggleTapToMove;
    engine::Ref<engine::Button> _btnFavourite, _btnLanguage, _btnContact, _btnTerm, _btnPrivacy;
    engine::Ref<engine::Label> _txtUID;
    engine::Ref<engine::Button> _btnUID;
    // The hint under the player id: "tap to copy", then that it was copied.
    engine::Ref<Orlenta::UITextLocalize> _txtCopyHint;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnClose() override;
    void CloseSelf() override;

    void OnSoundChange(bool value);
    void OnBGMChange(bool value);
    void OnVibrationChange(bool value);
    void OnTapToMoveChange(bool value);
    void OnFavourite();
    void OnClickLanguage();
    void OnClickContact();
    void OnClickTerm();
    void OnClickPrivacy();
    void OnClickUID();
    // Opens the store page of a package; there is no Android bridge in this
    // build, so it does nothing here.
    static void JumpMarketShop(const std::string& appPackage, const std::string& marketPackage);

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
