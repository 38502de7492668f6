#pragma once
#include <cstdint>

#include "framework/Singleton.h"

// Adds drop groups (rewards) to the bag.
class DropManager : public Orlenta::Singleton<DropManager> {
public:
    // Adds every item of the group, in order.
    void ExcuteDropGroup(int32_t groupID);
    // Adds every item scaled by `ratio`: the amount times the ratio in float,
    // rounded up, kept in [0, int32 max] (a drop never takes away).
    void ExcuteDropGroup(int32_t groupID, float ratio);
};
