/*
 * Shows the day's number and remaining time and steers the running day through pause, resume,
 * restart and exit. The buttons wired in OnLoad and the back key end in the same few methods,
 * which set the global time scale and the pause window together. Restart and exit share the
 * _leaving flag: the first one taken shuts out the other, and pausing too, until OnOpen clears it.
 * The time label starts from the day's limit and then follows GameTimeUpdate events.
 */
#include "game/screens/GameView.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "framework/GameEvent.h"
#include "framework/Utility.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/cooking/DayInfoManager.h"
#include "game/cooking/GameController.h"
#include "game/data/RecordManager.h"
#include "game/flow/SceneUtility.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

// Without a current controller the day counts as not over, so pausing and restarting stay possible
// then.
bool DayIsOver() {
    GameController* controller = GameController::Current();
    return controller && (controller->IsComplete() || controller->IsLeaving());
}

}  // namespace

void GameView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnPause, this, &GameView::OnClickPause);
    Orlenta::OnClick(_btnResume, this, &GameView::OnClickResume);
    Orlenta::OnClick(_btnSetting, this, &GameView::OnClickSetting);
    Orlenta::OnClick(_btnRestart, this, &GameView::OnClickRestart);
    Orlenta::OnClick(_btnExit, this, &GameView::OnClickExit);
}

void GameView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    _leaving = false;
    // The day being played is one past the recorded one: a CurDay of 3 shows 4, and with no record
    // manager the day is 1.
    const int32_t day = (RecordManager::HasInstance() ? RecordManager::Instance()->CurDay() : 0) + 1;
    SetText(dayText, std::to_string(day));
    // Gives the label a value for the time before the first GameTimeUpdate arrives.
    SetText(limitTimeText,
            Orlenta::DateUtility::GetTimeString(DayInfoManager::Instance()->GetLimitTime(day)));
    SetActive(_pauseWindow, false);
}

void GameView::OnAddListener() {
    UIView::OnAddListener();
    _listening.Listen<GameEventType::GameTimeUpdate>(this, &GameView::OnRefreshLimitTime);
}

void GameView::OnClose() {
    UIView::OnClose();
}

void GameView::OnRefreshLimitTime(float time) {
    SetText(limitTimeText, Orlenta::DateUtility::GetTimeString(time));
}

bool GameView::IsPauseWindowShown() const {
    engine::Node* n = _pauseWindow.Get();
    return n && n->ActiveSelf();
}

void GameView::PauseGame() {
    if (_leaving || DayIsOver()) return;
    engine::Time::SetTimeScale(0.0f);
    SetActive(_pauseWindow, true);
}

// Has no guard, unlike PauseGame: it sets the scale to 1 whatever it was, so calling it while not
// paused still overrides another scale.
void GameView::ResumeGame() {
    engine::Time::SetTimeScale(1.0f);
    SetActive(_pauseWindow, false);
}

void GameView::ReplayGame() {
    if (_leaving || DayIsOver()) return;
    // Set before anything else happens, so a second press during the change cannot start another
    // restart or an exit.
    _leaving = true;
    engine::Time::SetTimeScale(1.0f);
    SetActive(_pauseWindow, false);
    if (GameController* controller = GameController::Current())
        controller->Replay();
    else
        SceneUtility::EnterGameScene();
}

// Does not ask DayIsOver, unlike pause and restart, so leaving also works after the day has ended.
void GameView::ExitGame() {
    if (_leaving) return;
    _leaving = true;
    engine::Time::SetTimeScale(1.0f);
    if (GameController* controller = GameController::Current()) controller->LeaveDay();
    SceneUtility::EnterMainScene();
}

bool GameView::OnBackKey() {
    const engine::Node* window = _pauseWindow.Get();
    if (window && window->ActiveSelf())
        ResumeGame();
    else
        PauseGame();
    // True on both paths, even when PauseGame declined because the day is over or being left.
    return true;
}

void GameView::OnClickPause() {
    PauseGame();
}

void GameView::OnClickResume() {
    ResumeGame();
}

void GameView::OnClickExit() {
    ExitGame();
}

void GameView::OnClickRestart() {
    ReplayGame();
}

void GameView::OnClickSetting() {
    Orlenta::UIManager::Instance()->Open("SettingView");
}

void GameView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("dayText", dayText);
    v.Field("limitTimeText", limitTimeText);
    v.Field("_btnPause", _btnPause);
    v.Field("_btnResume", _btnResume);
    v.Field("_btnSetting", _btnSetting);
    v.Field("_btnRestart", _btnRestart);
    v.Field("_btnExit", _btnExit);
    v.Field("_pauseWindow", _pauseWindow);
}

}  // namespace Chaatara::Game
