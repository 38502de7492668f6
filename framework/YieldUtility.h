#pragma once
#include <functional>

#include "engine/task/Routine.h"

namespace Orlenta {

// Shared wait descriptions. They are immutable: each co_await makes its own
// waiting record, so routines may await the same cached value at once.
class YieldUtility {
public:
    static inline const engine::EndOfFrame WaitForEndOfFrame{};
    static inline const engine::NextFixedStep WaitForFixedUpdate{};
    // Seconds of game time; one cached object per distinct value.
    static const engine::WaitSeconds& WaitForSceonds(float time);
    static const engine::WaitRealSeconds& WaitForSecondsRealtime(float time);
    static engine::WaitUntil WaitUntil(std::function<bool()> condition) {
        return engine::WaitUntil(std::move(condition));
    }
    static engine::WaitWhile WaitWhile(std::function<bool()> condition) {
        return engine::WaitWhile(std::move(condition));
    }
    static size_t CachedSecondsCount();
};

}  // namespace Orlenta
