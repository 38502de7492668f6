#pragma once
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// "hh:mm:ss" of a number of seconds: all the hours (days count as 24; two
// digits at least), minutes and seconds; negative amounts read as 0.
std::string FormatPlayTime(int64_t seconds);

// The main screen: the player's record with the buttons to start a day,
// open the tasks, the settings and the truck outside, reset the record and
// quit; resetting and quitting ask first.
class MainView : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _btnReturn, _btnSetting, _btnStartANewDay, _btnGoToManage, _btnTask;
    engine::Ref<engine::Label> _txtToday, _txtManageProgress, _txtAchievementProgress, _txtTodayBestRevenue,
        _txtTodayBestFavorable, _txtTodayCustomer, _txtTotalCustomer, _txtTotalBestRevenue;
    engine::Ref<engine::CanvasGroup> _canvasGroupTotalBestRevenue;
    engine::Ref<engine::Image> _imgGroupTotalBestRevenue;
    engine::Ref<engine::Label> _txtTotalBestFavorable;
    engine::Ref<engine::CanvasGroup> _canvasGroupTotalBestFavorable;
    engine::Ref<engine::Image> _imgGroupTotalBestFavorable;
    engine::Ref<engine::Label> _txtTodayTimeMin, _txtTodayTimeSec;
    engine::Ref<engine::Label> _txtTotalTimeHour, _txtTotalTimeMin, _txtTotalTimeSec;
    engine::Ref<engine::Button> _btnRecordReset;
    // The red dot on the tasks button, shown while a reward waits to be claimed.
    engine::Ref<engine::Node> _taskBadge;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnClose() override;
    // Back on the main screen asks before quitting.
    bool OnBackKey() override;

    void RefreshRecord();
    void OnReturnOutSide();
    void OnClickSetting();
    void OnResetRecord();
    void OnGoToManage();
    void OnStartANewDay();
    void OnClickTask();
    void OnRecordUpadte();
    void RefreshTaskBadge();

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
