/*
 * Shows each AroundingsItem at its saved level by activating the matching level parts and
 * deactivating the others. AroundingsParent gathers its items at start and refreshes them on
 * AroundingsLevelUp; an item reads its level from ManageManager and caps it in ShownLevel.
 */
#include "game/screens/Aroundings.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "game/manage/ManageManager.h"

namespace Chaatara::Game {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

void AroundingsLevelPart::Describe(engine::FieldVisitor& v) {
    v.Field("level", level);
}

void AroundingsItem::Collect() {
    _collected = true;
    _parts.clear();
    std::vector<AroundingsLevelPart*> found;
    GetNode()->GetComponentsInChildren<AroundingsLevelPart>(found, true);
    for (AroundingsLevelPart* p : found) _parts.emplace_back(p);
}

void AroundingsItem::OnStart() {
    Collect();
    Refresh();
}

// Caps the saved level at the highest part there is: with parts 0 to 2, a saved 5 gives 2 and a
// saved 1 gives 1. Without parts the result is -1.
int32_t AroundingsItem::ShownLevel(int32_t savedLevel) const {
    int32_t top = -1;
    for (const auto& ref : _parts)
        if (const AroundingsLevelPart* p = ref.Get()) top = std::max(top, p->level);
    return std::min(savedLevel, top);
}

void AroundingsItem::Refresh() {
    // A refresh from outside can come before this item's OnStart, so the parts are gathered on
    // first use.
    if (!_collected) Collect();
    const ::AroundingsData* data = Manage::ManageManager::HasInstance()
                                       ? Manage::ManageManager::Instance()->GetAroundingsData(id)
                                       : nullptr;
    // Without a manager or data the parts keep their present state.
    if (!data) {
        Orlenta::GameLogger::LogError("环境物显示错误 ---> 未找到数据【{0}】!", id);
        return;
    }
    const int32_t shown = ShownLevel(data->level());
    for (const auto& ref : _parts)
        if (AroundingsLevelPart* p = ref.Get()) p->GetNode()->SetActive(p->level == shown);
}

void AroundingsItem::Describe(engine::FieldVisitor& v) {
    v.Field("id", id);
}

void AroundingsParent::OnStart() {
    _items.clear();
    std::vector<AroundingsItem*> found;
    GetNode()->GetComponentsInChildren<AroundingsItem>(found, true);
    for (AroundingsItem* item : found) _items.emplace_back(item);
    _listening.Listen<GameEventType::AroundingsLevelUp>(this, &AroundingsParent::OnLevelUp);
}

void AroundingsParent::OnDestroy() {
    // The subscription calls back into this object, so it must end before the object goes.
    _listening.EndAll();
}

void AroundingsParent::Refresh() {
    for (const auto& ref : _items)
        if (AroundingsItem* item = ref.Get()) item->Refresh();
}

void AroundingsParent::OnLevelUp(int32_t) {
    Refresh();
}

void AroundingsParent::Describe(engine::FieldVisitor&) {}

}  // namespace Chaatara::Game
