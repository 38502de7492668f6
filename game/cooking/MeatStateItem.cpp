/*
 * Shows at most one picture of a list of nodes, picked from the chop count and, once chopping is
 * over, the blocks left. The active node itself is the only record of what is shown, and
 * ShownIndex reads it back.
 */
#include "game/cooking/MeatStateItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"

namespace Chaatara::Game {

void MeatStateItem::HideAll() {
    for (auto& ref : meatStateList)
        if (engine::Node* n = ref.Get()) n->SetActive(false);
}

void MeatStateItem::Refresh(int32_t chopTimes, int32_t meatNum, bool isChopOver) {
    HideAll();
    Orlenta::GameLogger::Log("clicktimes:{0} meatNum：{1}", chopTimes, meatNum);
    if (meatStateList.empty()) return;
    int32_t offset = 0;
    if (isChopOver) {
        if (meatNum <= 0) return;
        // With chopTimes 3, five blocks give index 3, two give 4 and one gives 5.
        offset = 3 - std::min(meatNum, 3);
    }
    const int32_t last = static_cast<int32_t>(meatStateList.size()) - 1;
    // A list shorter than that shows its last picture instead.
    const int32_t index = std::clamp(chopTimes + offset, 0, last);
    if (engine::Node* n = meatStateList[static_cast<size_t>(index)].Get()) n->SetActive(true);
}

int32_t MeatStateItem::ShownIndex() const {
    for (size_t i = 0; i < meatStateList.size(); ++i)
        if (engine::Node* n = meatStateList[i].Get(); n && n->ActiveSelf()) return static_cast<int32_t>(i);
    return -1;
}

std::string MeatStateItem::DebugState() const {
    return fmt::format("picture={}", ShownIndex());
}

void MeatStateItem::Describe(engine::FieldVisitor& v) {
    v.Field("meatStateList", meatStateList);
}

}  // namespace Chaatara::Game
