/*
 * Accepts cooked skewers of one ingredient and parks each under a free position, where having no
 * child again means free. Receive does the whole move: check, find a position, set the layer,
 * reparent, renew the origin. How many positions count depends on the grill, which is looked up
 * through the equipment manager on each call.
 */
#include "game/cooking/BarbecuePlace.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/Utility.h"
#include "game/cooking/BarbecueEquipment.h"
#include "game/cooking/EquipmentIDMap.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/MeatBunch.h"

namespace Chaatara::Game {

// A place capacity of zero or less means no limit here, unlike the grill's own capacity. Four
// positions with a place capacity of 2 give 2.
size_t BarbecuePlace::UsablePositions() const {
    Equipment* equipment = nullptr;
    if (EquipmentManager::HasInstance() &&
        EquipmentManager::Instance()->TryGetEquipment(EquipmentIDMap::Barbecue, equipment))
        if (auto* grill = dynamic_cast<BarbecueEquipment*>(equipment); grill && grill->placeCapacity > 0)
            return std::min(placeFoodTransList.size(), static_cast<size_t>(grill->placeCapacity));
    return placeFoodTransList.size();
}

bool BarbecuePlace::TryGetFreePlaceTrans(engine::Node*& trans) const {
    const size_t n = UsablePositions();
    for (size_t i = 0; i < n; ++i) {
        engine::Node* place = placeFoodTransList[i].Get();
        if (place && place->ChildCount() == 0) {
            trans = place;
            return true;
        }
    }
    return false;
}

int32_t BarbecuePlace::GetFreePlaceCount() const {
    const size_t n = UsablePositions();
    int32_t count = 0;
    for (size_t i = 0; i < n; ++i)
        if (engine::Node* place = placeFoodTransList[i].Get(); place && place->ChildCount() == 0) ++count;
    return count;
}

bool BarbecuePlace::CanReceive(engine::Node* obj) {
    auto* skewer = obj ? obj->GetComponent<MeatBunch>() : nullptr;
    return skewer && skewer->GetId() == placeIngredientId && skewer->GetState() == MeatBunchState::Cooked;
}

bool BarbecuePlace::Receive(engine::Node* obj) {
    engine::Node* place = nullptr;
    // CanReceive is asked again because the grill's AutoFlyToPlace calls Receive directly; it also
    // guarantees that the component fetched below exists.
    if (!CanReceive(obj) || !TryGetFreePlaceTrans(place)) return false;
    auto* skewer = obj->GetComponent<MeatBunch>();
    Orlenta::CommonUtility::SetLayer(obj, "Equipment", kSortingOrder, true);
    Orlenta::GameObjectExtensions::SetParentEx(obj, place);
    skewer->RefreshOriginParent();
    engine::Ref<engine::Node> self(obj);
    // A skewer that is dragged off and returns gets the serving place's sorting order back.
    skewer->SetBackCallback([self]() {
        if (engine::Node* n = self.Get())
            Orlenta::CommonUtility::SetLayer(n, "Equipment", kSortingOrder, true);
    });
    return true;
}

std::string BarbecuePlace::DebugState() const {
    return fmt::format("free={} positions={}", GetFreePlaceCount(), UsablePositions());
}

void BarbecuePlace::Describe(engine::FieldVisitor& v) {
    v.Field("placeIngredientId", placeIngredientId);
    v.Field("placeFoodTransList", placeFoodTransList);
}

}  // namespace Chaatara::Game
