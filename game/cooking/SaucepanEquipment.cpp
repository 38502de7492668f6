/*
 * Runs a pot through filling, cooking and serving. Ingredients arrive through AddIngredient or
 * Receive until they match inputIds; DoWork then starts timed work whose end calls Output, which
 * fills the pot with portions. GetIngredient hands these out one by one, and a portion's back
 * callback returns it to the count. When CanAuto holds, OnUpdate starts the work itself and
 * ingredients are refused. Whatever changes outputNum calls RefreshState, so that the curry
 * picture and the smoke agree with it.
 */
#include "game/cooking/SaucepanEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/SoundManager.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/FoodUtility.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

void SaucepanEquipment::Init() {
    CookEquipment::Init();
    if (auto* l = lid.Get()) {
        l->Show();
        l->SetOn();
    }
    RefreshState();
}

void SaucepanEquipment::HideAllCurry() {
    for (auto& ref : curryList)
        if (engine::Node* n = ref.Get()) n->SetActive(false);
}

// Hides every picture first, so that at most one shows: with 3 portions it is curryList[2]. A
// count beyond the list shows no picture, but the smoke still appears.
void SaucepanEquipment::RefreshState() {
    HideAllCurry();
    if (outputNum > 0 && static_cast<size_t>(outputNum - 1) < curryList.size())
        if (engine::Node* n = curryList[static_cast<size_t>(outputNum - 1)].Get()) n->SetActive(true);
    if (engine::Node* smoke = hotSmokeGo.Get()) smoke->SetActive(outputNum > 0);
}

// A portion under curryParent may still come back, so the pot doesn't count as free until that
// node has no children. Without a curryParent only the work state and the count decide.
bool SaucepanEquipment::IsFree() const {
    if (IsBusy() || outputNum != 0) return false;
    const engine::Node* parent = curryParent.Get();
    return !parent || parent->ChildCount() == 0;
}

// Each input is accepted once: with inputs 3 and 5, a second 3 is refused while the pot waits for
// 5.
bool SaucepanEquipment::CanAdd(int32_t ingredientId) {
    return IsFree() &&
           std::find(ingredientIds.begin(), ingredientIds.end(), ingredientId) == ingredientIds.end() &&
           std::find(inputIds.begin(), inputIds.end(), ingredientId) != inputIds.end() && !CanAuto();
}

void SaucepanEquipment::AddIngredient(int32_t ingredientId) {
    if (!CanAdd(ingredientId)) return;
    if (auto* l = lid.Get()) l->Hide();
    ingredientIds.push_back(ingredientId);
    showIngredientItems.Refresh(ingredientIds);
    if (FoodUtility::IsSame(ingredientIds, inputIds)) DoWork();
}

bool SaucepanEquipment::CanReceive(engine::Node* obj) {
    if (!obj) return false;
    auto* ingredient = obj->GetComponent<Ingredient>();
    return ingredient && CanAdd(ingredient->GetId());
}

// The id is read before the object goes back to its pool, since a recycled ingredient no longer
// belongs to this drop.
bool SaucepanEquipment::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    auto* ingredient = obj->GetComponent<Ingredient>();
    AddIngredient(ingredient->GetId());
    if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(ingredient);
    return true;
}

void SaucepanEquipment::DoWork() {
    if (auto* l = lid.Get()) {
        l->Show();
        l->SetOff();
    }
    // The sizzle loops, so its id is kept for Output to stop it. Without a positive work time no
    // sound is started.
    if (Orlenta::SoundManager::HasInstance() && workTime > 0) {
        Orlenta::SoundPlayParam param;
        param.volume = 0.6f;
        param.time = workTime;
        param.loop = true;
        _sizzleId =
            Orlenta::SoundManager::Instance()->Play(kSizzleSound, Orlenta::SoundManager::EffectGroup, param);
    }
    // The callback holds a Ref rather than a bare this, and does nothing if the pot is gone when
    // the work ends.
    engine::Ref<SaucepanEquipment> self(this);
    StartTimedWork(workTime, [self]() {
        if (SaucepanEquipment* pot = self.Get()) pot->Output();
    });
}

// Starting from 0 with a capacity of 4, the count becomes 4; the min keeps it at 4 even if
// portions were left. Clearing ingredientIds lets the same inputs be accepted for the next batch.
void SaucepanEquipment::Output() {
    if (_sizzleId != 0 && Orlenta::SoundManager::HasInstance())
        Orlenta::SoundManager::Instance()->Stop(_sizzleId);
    _sizzleId = 0;
    if (auto* l = lid.Get()) l->Hide();
    outputNum = std::min(capacity, outputNum + capacity);
    RefreshState();
    showIngredientItems.HideAll();
    ingredientIds.clear();
}

// Checked on each update, so an automatic pot starts again once its last portion is gone from both
// the count and curryParent. The IsFree test keeps a batch in progress from being started over.
void SaucepanEquipment::OnUpdate(float /*dt*/) {
    if (CanAuto() && IsFree()) DoWork();
}

// The count drops only after the pool has delivered a portion, so a failed request costs nothing.
// The portion is created under curryParent, or under the pot's own node when that isn't set.
Ingredient* SaucepanEquipment::GetIngredient() {
    if (outputNum <= 0) return nullptr;
    auto* pools = IngredientPoolManager::Instance();
    engine::Node* parent = curryParent.Get() ? curryParent.Get() : GetNode();
    Ingredient* portion = pools ? pools->Get(outputId, parent) : nullptr;
    if (!portion) return nullptr;
    engine::Ref<SaucepanEquipment> self(this);
    portion->SetBackCallback([self]() {
        if (SaucepanEquipment* pot = self.Get()) pot->CurryBack();
    });
    outputNum = std::max(outputNum - 1, 0);
    RefreshState();
    return portion;
}

void SaucepanEquipment::CurryBack() {
    outputNum = std::min(capacity, outputNum + 1);
    RefreshState();
}

// Capped at capacity: 3 portions plus 2 in a pot of 4 gives 4.
void SaucepanEquipment::AddCurry(int32_t num) {
    outputNum = std::min(capacity, outputNum + num);
    RefreshState();
}

// Stops at zero, so consuming 2 from 1 leaves 0.
void SaucepanEquipment::Consume(int32_t num) {
    outputNum = std::max(outputNum - num, 0);
    RefreshState();
}

std::string SaucepanEquipment::DebugState() const {
    std::string ids;
    for (int32_t id : ingredientIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    const engine::Node* parent = curryParent.Get();
    return fmt::format("{} outputNum={} ingredientIds=[{}] carried={} free={}", CookEquipment::DebugState(),
                       outputNum, ids, parent ? parent->ChildCount() : 0, IsFree() ? "true" : "false");
}

void SaucepanEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("curryParent", curryParent);
    v.Field("showIngredientItems", showIngredientItems);
    v.Field("lid", lid);
    v.Field("curryList", curryList);
    v.Field("hotSmokeGo", hotSmokeGo);
    v.Field("ingredientIds", ingredientIds);
    v.Field("outputNum", outputNum);
}

}  // namespace Chaatara::Game
