/*
 * Tracks the one sauce a crisp ball can take and keeps its picture, dish id and price in step with
 * it. Receive checks the dropped sauce, recycles it and passes its id to Trigger, which records it
 * and redraws. Dragging swaps the plate picture for the finger picture, and Back swaps them again.
 * The haveSauce and sauceId fields change together, and ShowItem, GetFoodId and CalculatePrice all
 * read them.
 */
#include "game/cooking/CrispBall.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "game/cooking/CrispBallItem.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientManager.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

bool CrispBall::IsSauce(int32_t id) {
    return id == IngredientIDMap::Yoghurt || id == IngredientIDMap::Chutney;
}

void CrispBall::Init() {
    DragIngredient::Init();
    Reset();
}

void CrispBall::Reset() {
    DragIngredient::Reset();
    haveSauce = false;
    sauceId = 0;
    // Drawn after the sauce is cleared, so a reused ball gets the normal look.
    SetOnPlate();
}

void CrispBall::ShowItem(CrispBallItem* shown, CrispBallItem* hidden) const {
    // Hiding comes first, so if both references name the same item it still ends up shown.
    if (hidden) hidden->Hide();
    if (!shown) return;
    shown->Show();
    if (sauceId == IngredientIDMap::Yoghurt)
        shown->ShowYoghurt();
    else if (sauceId == IngredientIDMap::Chutney)
        shown->ShowChutney();
    else
        shown->ShowNormal();
}

void CrispBall::SetOnPlate() {
    ShowItem(onPlateItem.Get(), offPlateItem.Get());
}

void CrispBall::SetOffPlate() {
    ShowItem(offPlateItem.Get(), onPlateItem.Get());
}

void CrispBall::StartDrag() {
    SetOffPlate();
    engine::Node* node = GetNode();
    if (!node) return;
    const float worldX = node->LossyScale().x;
    // Guards the division below against a scale of about zero. With a local scale of 1 under a
    // parent scaled 0.5, worldX is 0.5 and k is 2, which gives a world scale of 1. This relies on
    // the local scale being 1 beforehand, as Back leaves it.
    if (worldX > 1e-6f || worldX < -1e-6f) {
        const float k = 1.0f / worldX;
        node->SetLocalScale({k, k, k});
    }
}

void CrispBall::Back() {
    ReturnToOrigin();
    RunBackCallbacks();
    SetOnPlate();
    if (engine::Node* node = GetNode()) node->SetLocalScale({1, 1, 1});
}

void CrispBall::Trigger(int32_t id) {
    // The first sauce stays: chutney sent to a yoghurt ball changes nothing.
    if (haveSauce) return;
    if (IsSauce(id)) {
        haveSauce = true;
        sauceId = id;
    }
    SetOnPlate();
}

int32_t CrispBall::GetFoodId() {
    if (!haveSauce) return FoodIDMap::PlainCrispBall;
    if (sauceId == IngredientIDMap::Yoghurt) return FoodIDMap::YoghurtCrispBall;
    if (sauceId == IngredientIDMap::Chutney) return FoodIDMap::ChutneyCrispBall;
    return 0;
}

int32_t CrispBall::CalculatePrice() {
    auto* prices = IngredientManager::Instance();
    int32_t sum = prices->GetIngredientPrice(id);
    if (haveSauce) sum += prices->GetIngredientPrice(sauceId);
    return sum;
}

void CrispBall::OnReceived() {
    RecycleSelf();
}

bool CrispBall::CanReceive(engine::Node* obj) {
    if (haveSauce || IsBusy() || !obj) return false;
    auto* ingredient = obj->GetComponent<Ingredient>();
    return ingredient && IsSauce(ingredient->GetId());
}

bool CrispBall::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    auto* sauce = obj->GetComponent<Ingredient>();
    // The id is copied before recycling, since the sauce belongs to the pool afterwards.
    const int32_t sauceKind = sauce->GetId();
    if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(sauce);
    Trigger(sauceKind);
    return true;
}

std::string CrispBall::DebugState() const {
    return fmt::format("{} haveSauce={} sauceId={}", DragIngredient::DebugState(),
                       haveSauce ? "true" : "false", sauceId);
}

void CrispBall::Describe(engine::FieldVisitor& v) {
    DragIngredient::Describe(v);
    v.Field("onPlateItem", onPlateItem);
    v.Field("offPlateItem", offPlateItem);
    v.Field("haveSauce", haveSauce);
    v.Field("sauceId", sauceId);
}

}  // namespace Chaatara::Game
