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

// The screen over the working day: the day's number and time left, pause
// (with resume, restart and exit in the pause window) and the settings.
class GameView : public Orlenta::UIView {
public:
    engine::Ref<engine::Label> dayText, limitTimeText;
    engine::Ref<engine::Button> _btnPause, _btnResume, _btnSetting, _btnRestart, _btnExit;
    engine::Ref<engine::Node> _pauseWindow;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnClose() override;

    // Time scale 0 and the pause window shown (not once the day is over).
    void PauseGame();
    void ResumeGame();
    // The day afresh (not once it is over).
    void ReplayGame();
    // Back to the main scene, once.
    void ExitGame();
    void OnClickPause();
    // Back during the day pauses it; back on the pause window resumes.
    bool OnBackKey() override;
    void OnClickResume();
    void OnClickExit();
    void OnClickRestart();
    void OnClickSetting();
    void OnRefreshLimitTime(float time);

    bool IsPauseWindowShown() const;
    void Describe(engine::FieldVisitor& v);

private:
    bool _leaving = false;
};

}  // namespace Chaatara::Game
