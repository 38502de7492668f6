#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// One dish picture of an order bubble; transparent once its serving came.
class FoodImage : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    int32_t foodId = 0;
    bool IsComplete = false;

    int32_t GetFoodId() const { return foodId; }
    void SetFoodId(int32_t id) { foodId = id; }
    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    // Shown in full colour, not complete.
    void Show();
    void Hide();
    // Fully transparent and complete.
    void SetGray();
    // The uniform scale `scale` when the picture shows `id`.
    void Scale(int32_t id, float scale);

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
