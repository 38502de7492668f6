/*
 * Shows at most one picture from a list by hiding all and activating the chosen one. The list
 * order is therefore the meaning of each index.
 */
#include "game/cooking/VegetableStateItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"

namespace Chaatara::Game {

void VegetableStateItem::HideAll() {
    for (auto& ref : vegetableStateList)
        if (engine::Node* n = ref.Get()) n->SetActive(false);
}

// While chopping, chopTimes alone picks the picture. Once chopping is over, the portions shift it:
// (3, 5) gives index 3 and (3, 1) gives 4. With only four pictures, 4 is clamped to 3.
void VegetableStateItem::Refresh(int32_t chopTimes, int32_t vegetableNum, bool isChopOver) {
    HideAll();
    Orlenta::GameLogger::Log("clicktimes:{0} meatNum：{1}", chopTimes, vegetableNum);
    if (vegetableStateList.empty()) return;
    int32_t offset = 0;
    if (isChopOver) {
        // All pictures are already hidden, so an empty place shows nothing.
        if (vegetableNum <= 0) return;
        offset = 2 - std::min(vegetableNum, 2);
    }
    const int32_t last = static_cast<int32_t>(vegetableStateList.size()) - 1;
    const int32_t index = std::clamp(chopTimes + offset, 0, last);
    if (engine::Node* n = vegetableStateList[static_cast<size_t>(index)].Get()) n->SetActive(true);
}

// Reads the nodes themselves rather than a stored index; -1 means none is active.
int32_t VegetableStateItem::ShownIndex() const {
    for (size_t i = 0; i < vegetableStateList.size(); ++i)
        if (engine::Node* n = vegetableStateList[i].Get(); n && n->ActiveSelf())
            return static_cast<int32_t>(i);
    return -1;
}

std::string VegetableStateItem::DebugState() const {
    return fmt::format("picture={}", ShownIndex());
}

void VegetableStateItem::Describe(engine::FieldVisitor& v) {
    v.Field("vegetableStateList", vegetableStateList);
}

}  // namespace Chaatara::Game
