#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "game/config/Tables.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

class Equipment;

// One equipment of the scene with its id.
struct EquipmentItem {
    int32_t Id = 0;
    engine::Ref<Chaatara::Game::Equipment> equipment;
    void Describe(engine::FieldVisitor& v);
};

// Every equipment of the cooking scene by id: shows the unlocked ones and
// measures how many of all gainable equipment levels have been bought.
class EquipmentManager : public Orlenta::SingletonDestroyMono<EquipmentManager> {
public:
    // Set by the scene.
    std::vector<EquipmentItem> equipmentList;

    // Shows and initialises each unlocked equipment, hides the others, and
    // counts MaxUnlockNum.
    void Init();
    // The upgrade level (1 when the save has no entry).
    int32_t GetEquipmentLevel(int32_t equipmentId) const;
    // Level above 0.
    bool IsEquipmentUnlock(int32_t equipmentId) const;
    // The SpritePath of the entry at max(level - 1, 0) in the "Food" group;
    // none without a row or with an empty path.
    std::shared_ptr<engine::Sprite> GetEquipmentSprite(int32_t equipmentId) const;
    // Levels bought: the sum of (level - starting level) over the items with a row.
    int32_t GetEquipmentUnlockNum() const;
    // Levels that can be gained: the sum of (entries - starting level).
    int32_t GetMaxUnlockNum() const;
    // As counted at Init.
    int32_t MaxUnlockNum() const { return _maxUnlockNum; }
    // GetEquipmentUnlockNum() / MaxUnlockNum(), 0 when nothing can be gained.
    float GetUnlockRatio() const;
    bool TryGetEquipmentInfo(int32_t equipmentId, const cfg::EquipmentInfo*& info) const;
    // The level entry whose Level is the current level.
    bool TryGetEquipmentCurLevelInfo(int32_t equipmentId,
                                     const cfg::game::EquipmentLevelInfo*& levelInfo) const;
    // The first item with that id.
    bool TryGetEquipment(int32_t id, Equipment*& equipment) const;

    const cfg::game::TbEquipment* EquipmentTable() const;
    void Describe(engine::FieldVisitor& v);

private:
    std::shared_ptr<const cfg::Tables> _tables;
    const cfg::game::TbEquipment* equipmentTable = nullptr;
    int32_t _maxUnlockNum = 0;
};

}  // namespace Chaatara::Game
