/*
 * Connects the equipment placed in the scene with its table rows and with the levels kept by
 * ManageManager. Init shows or hides the scene's equipment and stores the maximum that
 * GetUnlockRatio later divides by, so the ratio stays 0 until Init has run. Row lookups go through
 * TryGetEquipmentInfo, which loads the table on first use; levels are asked from ManageManager at
 * the time of the call and not stored here.
 */
#include "game/cooking/EquipmentManager.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "framework/ui/UIUtility.h"
#include "game/cooking/Equipment.h"
#include "game/manage/ManageManager.h"
#include "game/manage/ManageSupport.h"

namespace Chaatara::Game {

void EquipmentItem::Describe(engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("Equipment", equipment);
}

const cfg::game::TbEquipment* EquipmentManager::EquipmentTable() const {
    // Loaded on first use, also from const methods, hence the const_cast. _tables shares ownership
    // of the set so that the raw table pointer stays valid. While no tables are available the
    // pointer stays null and the next call tries again.
    if (!equipmentTable) {
        auto* self = const_cast<EquipmentManager*>(this);
        self->_tables = Manage::CurrentTables();
        if (self->_tables) self->equipmentTable = &self->_tables->TbEquipment();
    }
    return equipmentTable;
}

void EquipmentManager::Init() {
    EquipmentTable();
    for (const EquipmentItem& item : equipmentList) {
        Equipment* equipment = item.equipment.Get();
        if (!equipment) continue;
        if (IsEquipmentUnlock(item.Id)) {
            equipment->Show();
            equipment->Init();
        } else {
            // Locked equipment is not initialised, so it keeps the working values it had before.
            equipment->Hide();
        }
    }
    _maxUnlockNum = GetMaxUnlockNum();
}

int32_t EquipmentManager::GetEquipmentLevel(int32_t equipmentId) const {
    return Manage::ManageManager::Instance()->GetEquipmentLevel(equipmentId);
}

bool EquipmentManager::IsEquipmentUnlock(int32_t equipmentId) const {
    return Manage::ManageManager::Instance()->IsEquipmentUnlock(equipmentId);
}

std::shared_ptr<engine::Sprite> EquipmentManager::GetEquipmentSprite(int32_t equipmentId) const {
    const cfg::EquipmentInfo* info = nullptr;
    if (!TryGetEquipmentInfo(equipmentId, info) || info->Levels.empty()) return nullptr;
    const int32_t level = GetEquipmentLevel(equipmentId);
    // Clamped at both ends: with three entries, levels 0 and 1 give index 0 and level 5 gives
    // index 2. The check for empty Levels above keeps size() - 1 from wrapping around.
    const size_t index = std::min(static_cast<size_t>(std::max(level - 1, 0)), info->Levels.size() - 1);
    const std::string& path = info->Levels[index].SpritePath;
    if (path.empty()) return nullptr;
    return Orlenta::UIUtility::LoadSceneSprite("Food", path);
}

int32_t EquipmentManager::GetEquipmentUnlockNum() const {
    int32_t sum = 0;
    for (const EquipmentItem& item : equipmentList) {
        const cfg::EquipmentInfo* info = nullptr;
        if (!TryGetEquipmentInfo(item.Id, info)) continue;
        // An item that starts at level 1 and stands at 3 adds 2; with five entries GetMaxUnlockNum
        // adds 4 for it, a ratio of 0.5. Both sums skip items without a row, so they cover the
        // same items.
        sum += GetEquipmentLevel(item.Id) - info->Level;
    }
    return sum;
}

int32_t EquipmentManager::GetMaxUnlockNum() const {
    int32_t sum = 0;
    for (const EquipmentItem& item : equipmentList) {
        const cfg::EquipmentInfo* info = nullptr;
        if (!TryGetEquipmentInfo(item.Id, info)) continue;
        sum += static_cast<int32_t>(info->Levels.size()) - info->Level;
    }
    return sum;
}

float EquipmentManager::GetUnlockRatio() const {
    if (_maxUnlockNum <= 0) return 0.0f;
    return static_cast<float>(GetEquipmentUnlockNum()) / static_cast<float>(_maxUnlockNum);
}

bool EquipmentManager::TryGetEquipmentInfo(int32_t equipmentId, const cfg::EquipmentInfo*& info) const {
    const auto* table = EquipmentTable();
    const cfg::EquipmentInfo* found = table ? table->GetOrDefault(equipmentId) : nullptr;
    if (!found) return false;
    // Written on success only; it points into the table that _tables holds.
    info = found;
    return true;
}

bool EquipmentManager::TryGetEquipmentCurLevelInfo(int32_t equipmentId,
                                                   const cfg::game::EquipmentLevelInfo*& levelInfo) const {
    const cfg::EquipmentInfo* info = nullptr;
    if (!TryGetEquipmentInfo(equipmentId, info)) return false;
    const int32_t level = GetEquipmentLevel(equipmentId);
    for (const auto& entry : info->Levels) {
        // Matches the entry's own Level, not its position, and has no fallback: a level past the
        // last entry returns false, where CookEquipment::Init uses the top entry.
        if (entry.Level == level) {
            levelInfo = &entry;
            return true;
        }
    }
    return false;
}

bool EquipmentManager::TryGetEquipment(int32_t id, Equipment*& equipment) const {
    for (const EquipmentItem& item : equipmentList) {
        if (item.Id != id) continue;
        equipment = item.equipment.Get();
        // The first match ends the search. If its reference is empty, equipment has been set to
        // null and the result is false; without a match it is untouched.
        return equipment != nullptr;
    }
    return false;
}

void EquipmentManager::Describe(engine::FieldVisitor& v) {
    v.Field("equipmentList", equipmentList);
}

}  // namespace Chaatara::Game
