#pragma once
#include <cstdint>

namespace Chaatara::Game {

// Dish ids of the orders.
struct FoodIDMap {
    static constexpr int32_t VegetableCurry = 1001;
    static constexpr int32_t MeatCurry = 1002;
    static constexpr int32_t MixCurry = 1003;
    static constexpr int32_t YoghurtCrispBall = 1004;
    static constexpr int32_t ChutneyCrispBall = 1005;
    static constexpr int32_t MasalaTea = 1006;
    static constexpr int32_t MeatBunch = 1007;
    // A crisp ball without sauce: no order holds it.
    static constexpr int32_t PlainCrispBall = 1001004;
};

}  // namespace Chaatara::Game
