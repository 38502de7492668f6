#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cooking/FoodImage.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// A place of the order bubble showing up to MaxCount pictures of the dishes
// it accepts.
class FoodSlot : public engine::Component {
public:
    std::vector<int32_t> FoodIds;
    std::vector<engine::Ref<FoodImage>> Images;
    int32_t MaxCount = 0;
    int32_t Count = 0;

    // No picture in use; the slot and its pictures hidden.
    void Reset();
    bool IsBusy() const { return Count >= MaxCount; }
    // The next picture shows `foodId`; a full slot ignores it.
    void Add(int32_t foodId);
    bool IsContainFoodId(int32_t foodId) const;
    void ShowImages(int32_t num);
    void HideImages();
    // The first picture of the dish not yet received becomes transparent.
    void SetFoodImageGray(int32_t foodId);
    void Scale(int32_t foodId, float scale);

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
