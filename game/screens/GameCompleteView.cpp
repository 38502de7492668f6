/*
 * Turns the RecordInfo handed to OnOpen into label texts and leads the player out of the finished
 * day. OnLoad ties the close button to CloseSelf, and OnOpen clears the closing flag before
 * ShowRecord fills the labels. The record is not kept, so leaving works even when none arrived.
 */
#include "game/screens/GameCompleteView.h"

#include <cstdio>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "framework/GameLogger.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/flow/SceneUtility.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

// The minutes wrap at 60: 3725 seconds is 62 minutes and 5 seconds, 62 % 60 is 2, so the text is
// "02:05". Both parts stay below 60, so five characters and the terminator fit the buffer.
std::string FormatMinutesSeconds(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return buf;
}

void GameCompleteView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnClose, this, [this] { CloseSelf(); });
}

void GameCompleteView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    // CloseSelf does nothing while this is set, so a view opened again could not be closed without
    // the reset.
    _closing = false;
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing.
    if (const RecordInfo* info = std::any_cast<RecordInfo>(&userData))
        ShowRecord(*info);
    else
        Orlenta::GameLogger::LogError("[Day]: the day result opened without a record");
}

void GameCompleteView::ShowRecord(const RecordInfo& recordInfo) {
    SetText(_txtDay, std::to_string(recordInfo.day));
    SetText(_txtCustomer, std::to_string(recordInfo.customer));
    SetText(_txtFavorable, std::to_string(recordInfo.favorable));
    SetText(_txtRevenue, std::to_string(recordInfo.revenue));
    SetText(_txtPlayTime, FormatMinutesSeconds(recordInfo.playTime));
}

void GameCompleteView::CloseSelf() {
    if (_closing) return;
    _closing = true;
    // The scene change must not wait in stopped time.
    engine::Time::SetTimeScale(1.0f);
    SceneUtility::EnterMainScene();
    Orlenta::UIManager::Instance()->Close("GameCompleteView");
}

void GameCompleteView::OnAddListener() {
    UIView::OnAddListener();
}

void GameCompleteView::OnRemoveListener() {
    UIView::OnRemoveListener();
}

void GameCompleteView::OnClose() {
    UIView::OnClose();
}

void GameCompleteView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_btnClose", _btnClose);
    v.Field("_txtCustomer", _txtCustomer);
    v.Field("_txtFavorable", _txtFavorable);
    v.Field("_txtRevenue", _txtRevenue);
    v.Field("_txtPlayTime", _txtPlayTime);
    v.Field("_txtDay", _txtDay);
}

}  // namespace Chaatara::Game
