/*
 * Holds big pancakes on a row of places until they are cut and taken apart. The board keeps no
 * record of its own: a place is taken when its node has a child, so attaching or removing a
 * pancake's node is all that changes the free count. Receive lets in only what CanReceive accepts,
 * and at an automatic level OnUpdate does the cutting.
 */
#include "game/cooking/CutPancakeEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/Utility.h"
#include "game/cooking/BigPancake.h"

namespace Chaatara::Game {

// The bound shared by all loops over places. Three places with capacity 2 give 2, and a capacity
// of zero or less gives 0 instead of wrapping round in the cast.
size_t CutPancakeEquipment::PlacesInUse() const {
    return capacity > 0 ? std::min(inputPlaceTransList.size(), static_cast<size_t>(capacity)) : 0;
}

engine::Node* CutPancakeEquipment::GetFreeInputPlaceTrans() const {
    for (size_t i = 0; i < PlacesInUse(); ++i) {
        engine::Node* place = inputPlaceTransList[i].Get();
        if (place && place->ChildCount() == 0) return place;
    }
    return nullptr;
}

// Counts the free places, not all those in use: with three in use and one covered it gives 2.
int32_t CutPancakeEquipment::GetInputPlaceCount() const {
    int32_t n = 0;
    for (size_t i = 0; i < PlacesInUse(); ++i)
        if (engine::Node* place = inputPlaceTransList[i].Get(); place && place->ChildCount() == 0) ++n;
    return n;
}

std::vector<BigPancake*> CutPancakeEquipment::GetBigPancakes() const {
    std::vector<BigPancake*> out;
    for (size_t i = 0; i < PlacesInUse(); ++i) {
        engine::Node* place = inputPlaceTransList[i].Get();
        if (!place) continue;
        for (size_t c = 0; c < place->ChildCount(); ++c)
            if (auto* big = place->Child(c)->GetComponent<BigPancake>()) out.push_back(big);
    }
    return out;
}

bool CutPancakeEquipment::CanReceive(engine::Node* obj) {
    if (!obj) return false;
    auto* big = obj->GetComponent<BigPancake>();
    return big && std::find(inputIds.begin(), inputIds.end(), big->GetId()) != inputIds.end() &&
           !big->IsOverTime() && HaveFreeInputPlace();
}

bool CutPancakeEquipment::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    // Not null here, because CanReceive has just found a free place.
    engine::Node* place = GetFreeInputPlaceTrans();
    Orlenta::GameObjectExtensions::SetParentEx(obj, place);
    auto* big = obj->GetComponent<BigPancake>();
    // Has to follow the change of parent, so that the place on the board becomes the origin and
    // not the one the pancake came from.
    big->RefreshOriginParent();
    big->SetIsBusy(true);
    return true;
}

void CutPancakeEquipment::DoWork() {
    // placeCapacity is a separate number from capacity, which limits the places for pancakes.
    for (int32_t i = 0; i < placeCapacity; ++i) Output();
}

void CutPancakeEquipment::OnUpdate(float /*dt*/) {
    if (!CanAuto()) return;
    // Reaches each pancake lying here again on every frame, so CutBothWays must bear being
    // repeated on the same one.
    for (BigPancake* big : GetBigPancakes()) big->CutBothWays();
}

std::string CutPancakeEquipment::DebugState() const {
    std::string lying;
    // Two pancakes with pancakeNum 4 and 2 read as pieces=[4,2], an empty board as pieces=[].
    for (const BigPancake* big : GetBigPancakes())
        lying += (lying.empty() ? "" : ",") + std::to_string(big->pancakeNum);
    return fmt::format("{} capacity={} free={} pieces=[{}]", CookEquipment::DebugState(), capacity,
                       GetInputPlaceCount(), lying);
}

void CutPancakeEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("inputPlaceTransList", inputPlaceTransList);
}

}  // namespace Chaatara::Game
