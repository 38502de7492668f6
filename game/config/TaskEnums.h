#pragma once

#include <cstdint>

namespace cfg::task {

// Kind of a task; the values are those stored in the task table.
enum class ETaskType : int32_t {
    Daily = 10,
    DailyProgress = 11,
    Weekly = 12,
    WeeklyProgress = 13,
    Challenge = 20,
    ChallengeProgress = 21,
    Achievement = 30,
};

// What counts as progress of a task.
enum class ETaskSubType : int32_t {
    LevelProgress = 210,
    LevelFinish = 211,
    StarProgress = 220,
    GetItem = 310,
    UseItem = 311,
    TaskComplete = 400,
};

// Enumerator names, or null for a value that is none of them.
const char* ToString(ETaskType type);
const char* ToString(ETaskSubType subType);

}  // namespace cfg::task
