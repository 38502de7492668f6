#pragma once
#include <any>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// Greets the player back with what the decorations gathered while the game
// was closed and the rates they gather at; the collect button pays it.
class WelcomeBackView : public Orlenta::UIView {
public:
    static constexpr const char* kName = "WelcomeBackView";

    engine::Ref<engine::Label> _txtCoins, _txtDiamonds;
    engine::Ref<engine::Label> _txtRates;
    engine::Ref<engine::Button> _btnCollect;

    // Opens the window when something was gathered and is not yet collected.
    static void OpenIfCollected();

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnLanguageChange() override;
    // Pays what was gathered, once, and closes.
    void OnCollect();
    void ShowTexts();

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
