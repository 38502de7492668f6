#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
}
namespace cfg {
struct Aroundings;
}

namespace Chaatara::Game {

enum class EUpgradeItem : int32_t { Aroundings = 0 };

struct UpgradeInfo {
    EUpgradeItem itemType = EUpgradeItem::Aroundings;
    int32_t id = 0;
};

struct UpgradeDescInfo {
    std::string desc;
    bool showValue = false;
    int32_t oldValue = 0;
    int32_t newValue = 0;  // 0 at the top level
};

// What the window shows for a decoration at a saved level: a saved level
// above the top reads as the top.
struct AroundingsUpgradeView {
    int32_t stars = 0;     // one per level above 0
    int32_t litStars = 0;  // stars lit at the current level
    bool atMax = false;
    UpgradeDescInfo desc;      // desc holds the text key, not yet localized
    int32_t consumeGroup = 0;  // price of the next level (the current one's at the top)
};
AroundingsUpgradeView MakeAroundingsUpgradeView(const cfg::Aroundings& row, int32_t savedLevel);

// One description line: old value → new value, or the value reached at the top.
class ComLevelDescItem : public engine::Component {
public:
    engine::Ref<engine::Label> _txtDesc;
    engine::Ref<engine::Node> _valueParent;
    engine::Ref<engine::Label> _txtLastValue, _txtNextValue;
    engine::Ref<engine::Image> _arrow;
    engine::Ref<engine::Label> _txtCompletedValue;
    UpgradeDescInfo _info;

    void UpdateData(const UpgradeDescInfo& info);
    void ShowDesc();
    void Describe(engine::FieldVisitor& v);
};

// The upgrade window of a decoration of the truck's surroundings.
class UpgradeWindow : public Orlenta::UIView {
public:
    engine::Ref<engine::Label> _txtName;
    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<engine::Image>> _levelStarList;  // the lit image of each star
    engine::Ref<ComLevelDescItem> _levelDescItem;
    engine::Ref<engine::Button> _btnUpgrade, _btnClose;
    engine::Ref<engine::Label> _consumeCount;
    engine::Ref<engine::Image> _consumeIcon;
    engine::Ref<engine::Node> _completedEffect;
    UpgradeInfo _curInfo;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void CloseSelf();
    void RefreshAroundings();
    void OnUpgrade();
    void OnAroundinsgLevelUp(int32_t id);

    void Describe(engine::FieldVisitor& v);
};

// The first screen outside: back to the main scene, or upgrade the truck.
class StartView : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _btnEnter, _btnUpgrade;
    // Buttons over the decorations of the scene and the decoration each opens.
    std::vector<engine::Ref<engine::Button>> _btnAroundings;
    std::vector<int32_t> _aroundingsIds;

    void OnLoad() override;
    void OnEnterGame();
    void OnUpgrade();
    void OpenUpgrade(int32_t aroundingsId);

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
