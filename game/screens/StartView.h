#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// The first screen outside: back to the main scene, or upgrade the truck.
class StartView : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _btnEnter, _btnUpgrade;
    engine::Ref<engine::Button> _btnManage;  // the kitchen upgrades list
    // Buttons over the decorations of the scene and the decoration each opens.
    std::vector<engine::Ref<engine::Button>> _btnAroundings;
    std::vector<int32_t> _aroundingsIds;

    void OnLoad() override;
    void OnEnterGame();
    void OnUpgrade();
    void OnManage();
    void OpenUpgrade(int32_t aroundingsId);

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
