#pragma once
#include <cstdint>

namespace Chaatara::Game {

// Equipment ids the code names; the vegetable chopper and the ice-cream
// machine take theirs from the scene and the tables.
struct EquipmentIDMap {
    static constexpr int32_t Masala = 1002;
    static constexpr int32_t VegetableSaucepan = 1003;
    static constexpr int32_t ChopMeat = 1004;
    static constexpr int32_t MeatSaucepan = 1005;
    static constexpr int32_t Tea = 1006;
    static constexpr int32_t Stick = 1007;
    static constexpr int32_t Barbecue = 1008;
    static constexpr int32_t Oven = 1009;
    static constexpr int32_t CutPancake = 1010;
    static constexpr int32_t ElectricCooker = 1011;
};

}  // namespace Chaatara::Game
