/*
 * Names certain ingredient ids as compile-time constants, so code can compare against them without
 * a table lookup.
 */
#pragma once
#include <cstdint>

namespace Chaatara::Game {

// Ingredient ids the code names; the others come only from the tables.
struct IngredientIDMap {
    // The numbers have gaps (100005 and 100010 are not named), so treat them as separate keys and
    // not as a range to loop over.
    static constexpr int32_t Yoghurt = 100001;
    static constexpr int32_t Chutney = 100002;
    static constexpr int32_t RawRice = 100003;
    static constexpr int32_t Rice = 100004;
    static constexpr int32_t BigPancake = 100006;
    static constexpr int32_t Pancake = 100007;
    static constexpr int32_t CrispBall = 100008;
    static constexpr int32_t MasalaTea = 100009;
    static constexpr int32_t Masala = 100011;
    static constexpr int32_t Vegetable = 100012;
    static constexpr int32_t MeatBlock = 100013;
    // Numbering jumps from 100013 to 100101 here.
    static constexpr int32_t VegetableCurry = 100101;
    static constexpr int32_t MeatCurry = 100102;
    static constexpr int32_t MeatBunch = 100103;
};

}  // namespace Chaatara::Game
