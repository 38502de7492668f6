#pragma once
#include <cstdint>

#include "framework/Singleton.h"

// Pays consume groups (the prices of upgrades) out of the bag, only as a whole.
class ConsumeManager : public Orlenta::Singleton<ConsumeManager> {
public:
    // Whether the bag holds the whole group: the amounts of each prop, summed
    // over the group's items, are held in full. False for an unknown group,
    // an item whose prop the bag or TbProp lacks, or a negative amount.
    bool CheckCanConsume(int32_t groupID) const;
    // Pays the group; true when paid. An unaffordable group pays nothing.
    bool ExcuteConsumeGroup(int32_t groupID);
};
