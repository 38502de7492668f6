#pragma once
#include <string>

#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Chaatara::Game {

// The ice-cream machine: each work puts one ice cream on its first free
// product place, by tap or, at an automatic level, by itself. It stops while
// every place is taken.
class IceCreamEquipment : public CookEquipment, public ICanClick {
public:
    static constexpr const char* kDeliverSound = "ice_cream.wav";

    // Idle, a place free, and worked by hand at this level.
    bool CanClick() override;
    void Click() override { DoWork(); }
    // One ice cream after the level's work time; nothing while working.
    void DoWork() override;
    void OnUpdate(float dt) override;

    std::string DebugState() const override;
};

}  // namespace Chaatara::Game
