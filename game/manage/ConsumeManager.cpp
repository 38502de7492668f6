/*
 * Settles a consume group in two passes: the amounts are summed per prop and compared with the
 * bag, and only then are the items paid one by one through BagManager::UseProp. LackingProp does
 * the same summing against a source of counts handed in as a function, and touches neither the bag
 * nor the tables.
 */
#include "game/manage/ConsumeManager.h"

#include <map>

#include "framework/GameLogger.h"
#include "game/manage/BagManager.h"
#include "game/manage/ManageSupport.h"

using Orlenta::GameLogger;

bool ConsumeManager::CheckCanConsume(int32_t groupID) const {
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::ConsumeGroup* group = tables ? tables->TbConsumeGroup().GetOrDefault(groupID) : nullptr;
    if (!group) return false;
    // A group may list one prop more than once: what is compared is the sum.
    std::map<int32_t, int64_t> needed;
    for (const cfg::prop::PropExchange& item : group->Items) {
        if (item.Count < 0) {
            GameLogger::LogError("消耗失败 ---> 组【{0}】中道具【{1}】数量【{2}】不合法！", groupID, item.Id,
                                 item.Count);
            return false;
        }
        // Two items asking 30 and 40 of one prop need 70, so a bag holding 50 is refused although
        // each item alone would fit.
        needed[item.Id] += item.Count;
    }
    BagManager* bag = BagManager::Instance();
    for (const auto& [id, count] : needed) {
        // Each item is paid through UseProp, which refuses a prop without a row.
        const ::PropData* prop = bag->GetProp(id);
        if (!prop || !tables->TbProp().GetOrDefault(id)) return false;
        if (prop->count() < count) return false;
    }
    return true;
}

bool ConsumeManager::ExcuteConsumeGroup(int32_t groupID) {
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::ConsumeGroup* group = tables ? tables->TbConsumeGroup().GetOrDefault(groupID) : nullptr;
    if (!group) {
        GameLogger::LogError("消耗失败 ---> 不存在组【{0}】", groupID);
        return false;
    }
    // Payment has no rollback, so the whole group is checked before the first item is taken.
    if (!CheckCanConsume(groupID)) return false;
    BagManager* bag = BagManager::Instance();
    for (const cfg::prop::PropExchange& item : group->Items) {
        // Only a listener spending props inside the payment can make this fail.
        if (!bag->UseProp(item.Id, item.Count)) {
            GameLogger::LogError("消耗失败 ---> 组【{0}】中道具【{1}】数量【{2}】扣除失败！", groupID,
                                 item.Id, item.Count);
            return false;
        }
    }
    return true;
}

int32_t ConsumeManager::LackingProp(const cfg::ConsumeGroup& group,
                                    const std::function<int64_t(int32_t)>& held) {
    std::map<int32_t, int64_t> needed;
    for (const cfg::prop::PropExchange& item : group.Items) needed[item.Id] += item.Count;
    // The sums must be complete before the first comparison. This second walk keeps the group's
    // own order, which the map, sorted by id, would lose.
    for (const cfg::prop::PropExchange& item : group.Items) {
        if (item.Count < 0 || held(item.Id) < needed[item.Id]) return item.Id;
    }
    return 0;
}
