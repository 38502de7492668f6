#pragma once
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIView.h"
#include "game/data/RecordInfo.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// "mm:ss" of a number of seconds: minutes and seconds of the span, hours
// not shown; negative amounts read as 0.
std::string FormatMinutesSeconds(int32_t seconds);

// The day's result: day, customers, favourability, revenue and play time;
// closing it goes back to the main scene.
class GameCompleteView : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Label> _txtCustomer, _txtFavorable, _txtRevenue, _txtPlayTime, _txtDay;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnClose() override;
    void ShowRecord(const RecordInfo& recordInfo);
    // Back to the main scene, once.
    void CloseSelf() override;

    void Describe(engine::FieldVisitor& v);

private:
    bool _closing = false;
};

}  // namespace Chaatara::Game
