/*
 * Keeps one wait object per distinct duration in two maps, one for game time and one for real
 * time, and returns references into them. Entries are not erased, and an unordered_map does not
 * move its elements when it grows, so earlier references stay valid.
 */
#include "framework/YieldUtility.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace Orlenta {

namespace {
std::unordered_map<uint32_t, engine::WaitSeconds>& SecondsCache() {
    static std::unordered_map<uint32_t, engine::WaitSeconds> cache;
    return cache;
}
std::unordered_map<uint32_t, engine::WaitRealSeconds>& RealtimeCache() {
    static std::unordered_map<uint32_t, engine::WaitRealSeconds> cache;
    return cache;
}
}  // namespace

const engine::WaitSeconds& YieldUtility::WaitForSceonds(float time) {
    // The key is the float's bit pattern, so 0.0f and -0.0f get separate entries.
    auto [it, inserted] =
        SecondsCache().try_emplace(std::bit_cast<uint32_t>(time), engine::WaitSeconds{time});
    return it->second;
}

const engine::WaitRealSeconds& YieldUtility::WaitForSecondsRealtime(float time) {
    auto [it, inserted] =
        RealtimeCache().try_emplace(std::bit_cast<uint32_t>(time), engine::WaitRealSeconds{time});
    return it->second;
}

size_t YieldUtility::CachedSecondsCount() {
    return SecondsCache().size();
}

}  // namespace Orlenta
