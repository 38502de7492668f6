/*
 * Gives the task enumerators their names as string literals, which callers must not free. The
 * switches have no default case, so a compiler that warns about unhandled enumerators can point
 * out one that was added to the enum but not here.
 */
#include "game/config/TaskEnums.h"

namespace cfg::task {

const char* ToString(ETaskType type) {
    switch (type) {
        case ETaskType::Daily:
            return "Daily";
        case ETaskType::DailyProgress:
            return "DailyProgress";
        case ETaskType::Weekly:
            return "Weekly";
        case ETaskType::WeeklyProgress:
            return "WeeklyProgress";
        case ETaskType::Challenge:
            return "Challenge";
        case ETaskType::ChallengeProgress:
            return "ChallengeProgress";
        case ETaskType::Achievement:
            return "Achievement";
    }
    // Reached by a number between the enumerators, such as 14.
    return nullptr;
}

const char* ToString(ETaskSubType subType) {
    switch (subType) {
        case ETaskSubType::LevelProgress:
            return "LevelProgress";
        case ETaskSubType::LevelFinish:
            return "LevelFinish";
        case ETaskSubType::StarProgress:
            return "StarProgress";
        case ETaskSubType::GetItem:
            return "GetItem";
        case ETaskSubType::UseItem:
            return "UseItem";
        case ETaskSubType::TaskComplete:
            return "TaskComplete";
    }
    // A default Task ends up here, as its sub type is 0.
    return nullptr;
}

}  // namespace cfg::task
