/*
 * Holds the stateless list checks behind dish matching and ingredient exclusion, plus the step
 * from a food asset name to its address.
 */
#include "game/cooking/FoodUtility.h"

#include <algorithm>

#include "framework/AAPath.h"

namespace Chaatara::Game {

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool FoodUtility::IsSame(const std::vector<int32_t>& ids1, const std::vector<int32_t>& ids2) {
    if (ids1.size() != ids2.size()) return false;
    // Order plays no part: {3, 5} matches {5, 3}, while {3, 5} against {3, 4} fails on 4.
    for (int32_t id : ids2)
        if (!Contains(ids1, id)) return false;
    return true;
}

std::string FoodUtility::GetFoodPath(const std::string& assetName) {
    return Orlenta::AAPathPrefix::FoodTemplate(assetName).value_or(std::string());
}

bool FoodUtility::IsCompatible(const std::vector<int32_t>* uniqueIds, const std::vector<int32_t>* ids,
                               int32_t id) {
    if (!uniqueIds || !ids) return true;
    if (!Contains(*uniqueIds, id)) return true;
    // With uniqueIds {7, 8} and ids {1, 7}, adding 8 is refused because 7 is already held.
    for (int32_t held : *ids)
        if (Contains(*uniqueIds, held)) return false;
    return true;
}

}  // namespace Chaatara::Game
