#pragma once
#include <cstdint>
#include <functional>

#include "framework/Singleton.h"

namespace cfg {
struct PropGroup;
using ConsumeGroup = PropGroup;
}  // namespace cfg

// Pays consume groups (the prices of upgrades) out of the bag, only as a whole.
class ConsumeManager : public Orlenta::Singleton<ConsumeManager> {
public:
    // Whether the bag holds the whole group: the amounts of each prop, summed
    // over the group's items, are held in full. False for an unknown group,
    // an item whose prop the bag or TbProp lacks, or a negative amount.
    bool CheckCanConsume(int32_t groupID) const;
    // Pays the group; true when paid. An unaffordable group pays nothing.
    bool ExcuteConsumeGroup(int32_t groupID);

    // The first prop of `group`, in its order, of which `held` answers less
    // than the group asks in all (amounts summed over its items, as paying
    // counts them; a negative amount can never be paid); 0 when `held` covers
    // the whole group.
    static int32_t LackingProp(const cfg::ConsumeGroup& group, const std::function<int64_t(int32_t)>& held);
};
