#pragma once
#include <cstdint>

namespace Chaatara::Game {

// What the day's orders and dishes ask of the kitchen: prices, levels and
// locks of ingredients and equipment. By default the ingredient and
// equipment managers answer; tests put in their own answers.
class KitchenLevels {
public:
    virtual ~KitchenLevels() = default;
    virtual int32_t IngredientPrice(int32_t id) const;
    virtual int32_t IngredientLevel(int32_t id) const;
    virtual bool IsIngredientUnlock(int32_t id) const;
    virtual int32_t EquipmentLevel(int32_t id) const;
    virtual bool IsEquipmentUnlock(int32_t id) const;

    // The answers in use; the managers' unless replaced.
    static const KitchenLevels& Current();
    // Replaces the answers (null: back to the managers'). The caller keeps
    // `levels` alive while it is in use.
    static void Replace(const KitchenLevels* levels);
};

}  // namespace Chaatara::Game
