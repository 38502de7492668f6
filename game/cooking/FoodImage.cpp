/*
 * Switches a dish picture between shown, hidden and received by changing the node's active state,
 * the image colour and IsComplete.
 */
#include "game/cooking/FoodImage.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"

namespace Chaatara::Game {

namespace {
// Falls back to this component's own node when no image is set, so showing, hiding and scaling
// still have a target.
engine::Node* ImageNode(const FoodImage& self) {
    if (engine::Image* img = self.image.Get()) return img->GetNode();
    return self.GetNode();
}
}  // namespace

void FoodImage::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* img = image.Get()) img->SetSprite(std::move(sprite));
}

void FoodImage::Show() {
    if (engine::Node* n = ImageNode(*this)) n->SetActive(true);
    if (engine::Image* img = image.Get()) img->SetColor(engine::Color{1, 1, 1, 1});
    IsComplete = false;
}

void FoodImage::Hide() {
    if (engine::Node* n = ImageNode(*this)) n->SetActive(false);
}

// Unlike Hide, this leaves the node active and works through alpha 0 alone. Show undoes it by
// restoring white and clearing IsComplete.
void FoodImage::SetGray() {
    if (engine::Image* img = image.Get()) img->SetColor(engine::Color{0, 0, 0, 0});
    IsComplete = true;
}

void FoodImage::Scale(int32_t id, float scale) {
    if (id != foodId) return;
    if (engine::Node* n = ImageNode(*this)) n->SetLocalScale(engine::Vec3{scale, scale, scale});
}

void FoodImage::Describe(engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("foodId", foodId);
    v.Field("IsComplete", IsComplete);
}

}  // namespace Chaatara::Game
