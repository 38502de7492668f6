/*
 * Hands out a slot's pictures in list order, with Count as both the number in use and the index of
 * the next one. Reset comes before a new filling, Add takes one picture at a time, and
 * SetFoodImageGray marks one as received.
 */
#include "game/cooking/FoodSlot.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "game/cooking/FoodManager.h"

namespace Chaatara::Game {

void FoodSlot::Reset() {
    Count = 0;
    if (engine::Node* n = GetNode()) n->SetActive(false);
    HideImages();
}

void FoodSlot::Add(int32_t foodId) {
    if (Count >= MaxCount) return;
    // MaxCount may exceed the number of pictures: with MaxCount 3 and two pictures, the third Add
    // shows nothing new but still raises Count to 3.
    if (Count < static_cast<int32_t>(Images.size())) {
        if (FoodImage* picture = Images[static_cast<size_t>(Count)].Get()) {
            picture->SetFoodId(foodId);
            picture->SetImage(FoodManager::Instance()->GetFoodSprite(foodId));
            picture->Show();
        }
    }
    if (engine::Node* n = GetNode()) n->SetActive(true);
    Count += 1;
}

bool FoodSlot::IsContainFoodId(int32_t foodId) const {
    return std::find(FoodIds.begin(), FoodIds.end(), foodId) != FoodIds.end();
}

void FoodSlot::ShowImages(int32_t num) {
    // Clears pictures left over from a larger num; Count is not changed.
    HideImages();
    for (int32_t i = 0; i < num && i < static_cast<int32_t>(Images.size()); ++i)
        if (FoodImage* picture = Images[static_cast<size_t>(i)].Get()) picture->Show();
}

void FoodSlot::HideImages() {
    for (const auto& ref : Images)
        if (FoodImage* picture = ref.Get()) picture->Hide();
}

void FoodSlot::SetFoodImageGray(int32_t foodId) {
    for (const auto& ref : Images) {
        FoodImage* picture = ref.Get();
        // With the same dish shown twice, the first call marks one picture and the next call skips
        // it by IsComplete and marks the other.
        if (picture && picture->GetFoodId() == foodId && !picture->IsComplete) {
            picture->SetGray();
            return;
        }
    }
}

void FoodSlot::Scale(int32_t foodId, float scale) {
    for (const auto& ref : Images)
        if (FoodImage* picture = ref.Get()) picture->Scale(foodId, scale);
}

void FoodSlot::Describe(engine::FieldVisitor& v) {
    v.Field("FoodIds", FoodIds);
    v.Field("Images", Images);
    v.Field("MaxCount", MaxCount);
    v.Field("Count", Count);
}

}  // namespace Chaatara::Game
