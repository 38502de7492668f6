/*
 * Parses a dish row and later answers chance queries from the pairs that row supplied.
 */
#include "game/config/FoodInfo.h"

#include "game/config/JsonRead.h"

namespace cfg {

FoodInfo FoodInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    FoodInfo r;
    r.Id = ReadInt(o, "Id");
    r.MainIngredientIds = ReadIntList(o, "MainIngredientIds");
    r.IngredientIds = ReadIntList(o, "IngredientIds");
    r.EquipmentId = ReadInt(o, "EquipmentId");
    r.IngredientId = ReadInt(o, "IngredientId");
    r.ShowImgId = ReadInt(o, "ShowImgId");
    r.ProbabilityMap = ReadIntFloatPairs(o, "ProbabilityMap");
    r.FoodImgPath = ReadStringList(o, "FoodImgPath");
    return r;
}

const float* FoodInfo::FindChance(int32_t level) const {
    // Scans in JSON order, so with [2, 0.1] before [2, 0.5] level 2 gives 0.1. The pointer refers
    // into ProbabilityMap and lasts no longer than its element.
    for (const auto& [l, chance] : ProbabilityMap)
        if (l == level) return &chance;
    return nullptr;
}

}  // namespace cfg
