/*
 * Turns the time since the save's last date into coins and diamonds, and holds them until Collect
 * moves them into the bag. Init or Start sets the pending amount anew, replacing one not yet
 * collected.
 */
#include "game/manage/OfflineIncome.h"

#include <algorithm>

#include "framework/GameLogger.h"
#include "game/data/DateManager.h"
#include "game/data/GameConstant.h"
#include "game/manage/BagManager.h"
#include "game/manage/ManageSupport.h"

namespace Chaatara::Manage {

OfflineIncome ComputeOfflineIncome(const ::ManageData& manage, int64_t awayTicks) {
    OfflineIncome income;
    if (awayTicks <= 0) return income;
    const int64_t minutes = awayTicks / kTicksPerMinute;
    // Whole minutes only. Away 200 minutes with a coin storage of 120 and 5 coins a minute gives
    // 120 * 5 = 600 coins; a diamond storage of 45 gives 45 / 10 = 4 diamonds. Negative parameters
    // count as 0.
    const int64_t coinMinutes = std::min<int64_t>(minutes, std::max(0, manage.coinstorageduration()));
    const int64_t diamondMinutes = std::min<int64_t>(minutes, std::max(0, manage.diamondstorageduration()));
    income.coins = static_cast<int32_t>(coinMinutes * std::max(0, manage.coinautocollect()));
    income.diamonds = static_cast<int32_t>(diamondMinutes / kMinutesPerDiamond);
    return income;
}

void OfflineCollector::Init() {
    _pending = {};
    ::GameData* data = SavedGameData();
    if (!data || !data->has_managedata() || !data->has_userdata()) return;
    const int64_t lastSeen = data->userdata().currentdate();
    const bool newSave = lastSeen == 0;
    Start(data->managedata(), newSave ? 0 : DateManager::CurrentTime() - DateManager::GetLocalDate(lastSeen),
          newSave);
}

void OfflineCollector::Start(const ::ManageData& manage, int64_t awayTicks, bool newSave) {
    _pending = newSave ? OfflineIncome{} : ComputeOfflineIncome(manage, awayTicks);
    if (_pending.Any())
        Orlenta::GameLogger::Log("===离线收益=== 金币【{0}】钻石【{1}】", _pending.coins, _pending.diamonds);
}

bool OfflineCollector::Collect() {
    if (!_pending.Any()) return false;
    const OfflineIncome paid = _pending;
    // Cleared before paying: AddProp raises an event, and a listener that calls Collect again must
    // find nothing due.
    _pending = {};
    BagManager* bag = BagManager::Instance();
    if (paid.coins > 0) bag->AddProp(GameConstant::Prop::CoinID, paid.coins);
    if (paid.diamonds > 0) bag->AddProp(GameConstant::Prop::DiamondID, paid.diamonds);
    return true;
}

}  // namespace Chaatara::Manage
