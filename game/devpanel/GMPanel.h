#pragma once
#ifndef NDEBUG
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"

namespace Chaatara::Game {

// The panel of developer commands: props, any equipment's or ingredient's
// level, the day finished now, the clock a day on, everything unlocked, and
// the frame time with the draw calls.
class GMPanel : public engine::Component {
public:
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Label> itemText, statsText;
    bool showStats = false;

    // The commands, as the panel's buttons call them.
    void AddCoins();
    void AddDiamonds();
    // The item whose level the level buttons set: every equipment, then every ingredient.
    void SelectItem(int step);
    void ChangeLevel(int delta);
    void FinishDay();
    void JumpDay();
    void UnlockAll();
    void ToggleStats();

    void OnStart() override;
    void OnEnable() override { RefreshItem(); }
    void OnUpdate(float dt) override;
    std::string DebugState() const override;

private:
    struct Item {
        bool equipment;
        int32_t id;
    };
    void RefreshItem();
    std::vector<Item> _items;
    size_t _selected = 0;
    int64_t _clockShift = 0;
};

}  // namespace Chaatara::Game
#endif
