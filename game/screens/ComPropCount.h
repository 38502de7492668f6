#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UISubView.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// A counter of one prop: its icon and its count, which counts up or down to
// the bag's value whenever the bag changes. Follows GetProp and UseProp for
// its whole life.
class ComPropCount : public Orlenta::UISubView {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _txtCount;

    // The count on display.
    int32_t CurCount() const { return _curCount; }
    // Whether a count animation is running.
    bool IsCounting() const { return _showTextRoutine != 0; }
    // Props are on their way to this counter and land in `seconds`: a change
    // that comes before then is counted from that moment, as they land.
    void HoldCountFor(float seconds) { _holdSeconds = std::max(_holdSeconds, seconds); }
    float HoldSeconds() const { return _holdSeconds; }
    void OnUpdate(float dt) override;

    void OnAddListener() override;
    void OnRemoveListener() override;

    virtual void OnPropUpdate(int32_t propID) = 0;
    // Icon from the prop table and count from the bag; with a tween the
    // displayed count runs to the new one over frames, from where it stands.
    virtual void ShowProp(int32_t propID, bool needTween);

    void OnPropChange(int32_t propID, int32_t count);
    void Describe(engine::FieldVisitor& v);

protected:
    engine::Routine ShowTextTask(int32_t count);
    void StopCounting();

    engine::RoutineId _showTextRoutine = 0;
    int32_t _curCount = 0;
    float _holdSeconds = 0;
};

// The counter bound to one prop id.
template <int32_t PropId>
class ComBoundPropCount : public ComPropCount {
public:
    static constexpr int32_t kPropId = PropId;
    void OnOpen() override {
        ComPropCount::OnOpen();
        ShowProp(PropId, false);
    }
    void OnPropUpdate(int32_t propID) override {
        if (propID == PropId) ShowProp(propID, true);
    }
};

class ComCoinCount : public ComBoundPropCount<1001> {};
class ComDiamondCount : public ComBoundPropCount<1002> {};
class ComEnergyCount : public ComBoundPropCount<1003> {};

// An item icon with a count, for reward and price displays.
class ComItemCount : public Orlenta::UISubView {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _txtCount;

    void ShowItem(int32_t itemID, int64_t count);
    void Describe(engine::FieldVisitor& v);
};

// Puts the icon `iconID` on `target`, enabled only when a sprite was found;
// a null image gets nothing.
void GetIconToImage(engine::Image* target, int32_t iconID);
// The prop's IconId, or 0 when the prop table has no row `propID`.
int32_t PropIconId(int32_t propID);
// The text key of a prop's name: its TbProp name, or "prop_name_<id>".
std::string PropNameKey(int32_t propID);

}  // namespace Chaatara::Game
