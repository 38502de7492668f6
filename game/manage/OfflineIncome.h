#pragma once
#include <cstdint>

#include "GameModel.pb.h"
#include "framework/Singleton.h"

namespace Chaatara::Manage {

// What the tip jar, the cash box and the flower pots gathered while the
// player was away: the tip jar collects CoinAutoCollect coins a minute for at
// most CoinStorageDuration minutes (the cash box), and the flower pots keep
// one diamond for every kMinutesPerDiamond minutes for at most
// DiamondStorageDuration minutes.
struct OfflineIncome {
    int32_t coins = 0;
    int32_t diamonds = 0;

    bool Any() const { return coins > 0 || diamonds > 0; }
    friend bool operator==(const OfflineIncome&, const OfflineIncome&) = default;
};

inline constexpr int32_t kMinutesPerDiamond = 10;
inline constexpr int64_t kTicksPerMinute = 600000000;

// The income of `awayTicks` of absence; a span that runs backwards (the clock
// was turned back) gathered nothing.
OfflineIncome ComputeOfflineIncome(const ::ManageData& manage, int64_t awayTicks);

// Holds what was gathered while the game was closed until the player takes it.
class OfflineCollector : public Orlenta::Singleton<OfflineCollector> {
public:
    // Reads the absence from the loaded save: the calendar's span from the
    // save's last current date to now. A save whose calendar never ticked was
    // made in this run and gathered nothing. The management's Init calls it,
    // before the calendar's first tick moves the current date on.
    void Init() override;
    // Sets the absence and the save it is counted for directly.
    void Start(const ::ManageData& manage, int64_t awayTicks, bool newSave);

    const OfflineIncome& Pending() const { return _pending; }
    // Pays the pending income into the bag, once; false when nothing is due.
    bool Collect();

private:
    OfflineIncome _pending;
};

}  // namespace Chaatara::Manage
