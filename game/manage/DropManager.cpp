/*
 * Looks up a drop group and hands its items to BagManager::AddProp one at a time, so caps, records
 * and events apply per item. An unknown group, or tables not loaded yet, gives one error line and
 * no change.
 */
#include "game/manage/DropManager.h"

#include <cmath>

#include "framework/GameLogger.h"
#include "game/manage/BagManager.h"
#include "game/manage/ManageSupport.h"

namespace {

const cfg::DropGroup* FindGroup(const cfg::Tables* tables, int32_t groupID) {
    const cfg::DropGroup* group = tables ? tables->TbDropGroup().GetOrDefault(groupID) : nullptr;
    if (!group) Orlenta::GameLogger::LogError("掉落失败 ---> 不存在组【{0}】", groupID);
    return group;
}

// A count of 3 at ratio 0.5 is 1.5 and becomes 2.
int32_t Scaled(int32_t count, float ratio) {
    const float amount = std::ceil(static_cast<float>(count) * ratio);
    // NaN fails both comparisons and gives nothing.
    if (!(amount > 0.0f)) return 0;
    // As a float this limit rounds to 2147483648, so an amount below it fits int32 and the cast
    // that follows is defined.
    if (amount >= 2147483647.0f) return BagManager::Uncapped;
    return static_cast<int32_t>(amount);
}

}  // namespace

void DropManager::ExcuteDropGroup(int32_t groupID) {
    // The local shared_ptr keeps the rows behind group alive while AddProp raises its events.
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::DropGroup* group = FindGroup(tables.get(), groupID);
    if (!group) return;
    BagManager* bag = BagManager::Instance();
    for (const cfg::prop::PropExchange& item : group->Items) bag->AddProp(item.Id, item.Count);
}

void DropManager::ExcuteDropGroup(int32_t groupID, float ratio) {
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::DropGroup* group = FindGroup(tables.get(), groupID);
    if (!group) return;
    BagManager* bag = BagManager::Instance();
    for (const cfg::prop::PropExchange& item : group->Items) bag->AddProp(item.Id, Scaled(item.Count, ratio));
}
