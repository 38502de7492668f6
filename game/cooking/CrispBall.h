#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/cooking/Ingredient.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

class CrispBallItem;

// A crisp ball laid out on a plate place. A sauce dropped on it dresses it
// as a yoghurt (1004) or chutney (1005) crisp ball; undressed it is no dish
// any order holds.
class CrispBall : public DragIngredient, public ICanTrigger, public IFood, public IContainer {
public:
    // The ball as it looks on the plate and in the finger.
    engine::Ref<CrispBallItem> onPlateItem;
    engine::Ref<CrispBallItem> offPlateItem;
    bool haveSauce = false;
    // Yoghurt, chutney, or 0.
    int32_t sauceId = 0;

    void Init() override;
    // The finger's look, drawn at world scale 1.
    void StartDrag() override;
    // Back on its plate place in the plate's look, at local scale 1.
    void Back() override;
    // Dresses it with a sauce; nothing once dressed or for another id.
    void Trigger(int32_t id) override;
    // Its own current price, plus the sauce's once dressed.
    int32_t CalculatePrice() override;
    int32_t GetFoodId() override;
    void OnReceived() override;
    // A sauce, while undressed and not busy.
    bool CanReceive(engine::Node* obj) override;
    // The sauce is used up and dresses the ball.
    bool Receive(engine::Node* obj) override;
    void SetOnPlate();
    void SetOffPlate();
    // Undressed, on the plate, callbacks dropped.
    void Reset() override;

    static bool IsSauce(int32_t id);

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    // `shown` in the sauce's look, `hidden` hidden.
    void ShowItem(CrispBallItem* shown, CrispBallItem* hidden) const;
};

}  // namespace Chaatara::Game
