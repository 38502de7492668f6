#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Chaatara::Game {

// List comparisons shared by the dishes and the containers.
class FoodUtility {
public:
    // Equal length and every element of ids2 occurs in ids1 (multiplicity is
    // not compared).
    static bool IsSame(const std::vector<int32_t>& ids1, const std::vector<int32_t>& ids2);
    // The template address of a food asset name; empty (with an error line)
    // for a name that would leave the food folder.
    static std::string GetFoodPath(const std::string& assetName);
    // True when either list is missing; false when `id` is one of
    // `uniqueIds` and `ids` already holds one of them (they exclude one
    // another); true otherwise.
    static bool IsCompatible(const std::vector<int32_t>* uniqueIds, const std::vector<int32_t>* ids,
                             int32_t id);
};

}  // namespace Chaatara::Game
