#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "GameModel.pb.h"
#include "framework/Singleton.h"
#include "game/config/Tables.h"
#include "game/config/UnlockGraph.h"

namespace Chaatara::Manage {

// The levels of ingredients, equipment and surroundings decorations (the
// save's ManageData): level and unlock questions for gameplay (level 0 is
// locked) and level-ups paid through consume groups. A decoration's level-up
// also writes its level's value into the level parameter it names.
class ManageManager : public Orlenta::Singleton<ManageManager> {
public:
    // The save's management data; null before Init or without a save.
    ::ManageData* ManageData() const { return _manageData; }

    // The part of a new save: every ingredient, equipment and decoration row
    // at its starting level; the parameters 0.
    static ::ManageData CreateNewManageData();
    // Takes the save's manageData.
    void Init() override;

    // Ingredients. The level reads 1 without data.
    ::IngredientData* GetIngredientData(int32_t id) const;
    int32_t GetIngredientLevel(int32_t id) const;
    const cfg::IngredientInfo* GetIngredientConfig(int32_t id) const;
    void IngredientLevelUp(int32_t id);
    bool CheckIngredientOverMaxLevel(int32_t id) const;
    bool IsIngredientUnlock(int32_t id) const;

    // Equipment. The level reads 1 without data.
    ::EquipmentData* GetEquipmentData(int32_t id) const;
    int32_t GetEquipmentLevel(int32_t id) const;
    const cfg::EquipmentInfo* GetEquipmentConfig(int32_t id) const;
    void EquipmentLevelUp(int32_t id);
    bool CheckEquipmentOverMaxLevel(int32_t id) const;
    bool IsEquipmentUnlock(int32_t id) const;

    // Surroundings. The level reads 0 without data; level 0 is a real level.
    ::AroundingsData* GetAroundingsData(int32_t id) const;
    int32_t GetAroundingsLevel(int32_t id) const;
    const cfg::Aroundings* GetAroundingsConfig(int32_t id) const;
    void AroundingsLevelUp(int32_t id);
    bool CheckAroundingsOverMaxLevel(int32_t id) const;
    bool IsAroundingsUnlock(int32_t id) const;
    // Writes the value of the decoration's current level into its parameter.
    void RefreshAroundingLevelParam(int32_t id);

    // Whether an ingredient or a piece of equipment is unlocked, without an
    // error line for an item the save does not hold (it reads as locked).
    bool IsUnlocked(const cfg::ItemRef& item) const;
    // The locked paid items to buy before `item` can be unlocked; empty when
    // it can be (or already is). Unlocking refuses while this is not empty.
    std::vector<cfg::ItemRef> MissingBeforeUnlock(const cfg::ItemRef& item) const;
    // What a locked item waits for first (see UnlockChain::WaitsFor); none
    // when it can be unlocked now or is unlocked.
    std::optional<cfg::ItemRef> WaitsFor(const cfg::ItemRef& item) const;
    // Unlocks every item whose first level is free and whose suppliers and
    // users are there (see UnlockChain). Init and every kitchen level-up run it.
    void UnlockFreeLevels();

private:
    // The one ladder behind the three kinds: `Kind` names where the kind's
    // records and rows live, the price of a level, its error line and event.
    template <class Kind>
    typename Kind::Data* FindData(int32_t id) const;
    template <class Kind>
    bool OverMaxLevel(int32_t id) const;
    template <class Kind>
    bool Unlocked(int32_t id) const;
    // Climbs one level: pays its consume group, raises the level, tells the
    // kind's listeners. False when nothing changed.
    template <class Kind>
    bool LevelUp(int32_t id);

    // Pays a level's consume group; a group of 0 is free.
    static bool PayLevel(int32_t consumeGroup);
    // Writes `value` into the level parameter `name`.
    void WriteLevelParam(std::string_view name, int32_t value);

    ::ManageData* _manageData = nullptr;
};

}  // namespace Chaatara::Manage
