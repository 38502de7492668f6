/*
 * Cooks rice in rounds: raw rice goes in, a downward slide starts the timed work, and its end
 * turns the raw rice into portions handed out one by one. haveRawRice, outputNum and the busy
 * state together decide what is allowed, and a new round needs the pot empty. The pictures and the
 * smoke are derived from outputNum by RefreshState, so code that changes the count calls it
 * afterwards.
 */
#include "game/cooking/ElectricCookerEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

void ElectricCookerEquipment::Init() {
    CookEquipment::Init();
    if (auto* l = lid.Get()) l->SetOn();
    RefreshState();
    haveRawRice = false;
    haveMasala = false;
}

void ElectricCookerEquipment::HideAllRice() {
    for (auto& ref : riceList)
        if (engine::Node* n = ref.Get()) n->SetActive(false);
}

void ElectricCookerEquipment::ShowRice(size_t index) {
    if (index < riceList.size())
        if (engine::Node* n = riceList[index].Get()) n->SetActive(true);
}

void ElectricCookerEquipment::RefreshState() {
    HideAllRice();
    // The pictures are ordered by count, so 3 portions show the one at index 2. ShowRice ignores
    // an index past the list, which leaves no rice showing.
    if (outputNum > 0) ShowRice(static_cast<size_t>(outputNum - 1));
    if (engine::Node* smoke = hotSmokeGo.Get()) smoke->SetActive(outputNum > 0);
}

// One filling per round: refused while raw rice is in, while cooking and until the last portion is
// gone.
bool ElectricCookerEquipment::CanAdd(int32_t ingredientId) {
    return !haveRawRice && std::find(inputIds.begin(), inputIds.end(), ingredientId) != inputIds.end() &&
           !IsBusy() && outputNum == 0;
}

void ElectricCookerEquipment::AddIngredient(int32_t ingredientId) {
    if (!CanAdd(ingredientId)) return;
    haveRawRice = true;
    ShowRice(kRawRicePicture);
}

void ElectricCookerEquipment::OnUpdate(float /*dt*/) {
    // At an automatic level the pot fills itself (no picture changes).
    if (CanAuto() && !IsBusy() && outputNum == 0 && !haveRawRice) haveRawRice = true;
}

bool ElectricCookerEquipment::CanSlide() {
    return !IsBusy() && outputNum == 0 && haveRawRice;
}

// Does not test CanSlide itself, so the caller has to ask it first; otherwise a slide would start
// cooking without raw rice.
void ElectricCookerEquipment::Slide(SlideType slideType) {
    if (slideType == SlideType::Down) DoWork();
}

void ElectricCookerEquipment::DoWork() {
    HideAllRice();
    if (auto* l = lid.Get()) l->SetOff();
    // The work ends later, when the cooker may be gone. The callback therefore holds a reference
    // it can test instead of a bare `this`.
    engine::Ref<ElectricCookerEquipment> self(this);
    StartTimedWork(workTime, [self]() {
        ElectricCookerEquipment* cooker = self.Get();
        if (!cooker) return;
        if (auto* l = cooker->lid.Get()) l->SetOn();
        cooker->outputNum = std::min(cooker->capacity, cooker->outputNum + kPortionsPerCooking);
        cooker->RefreshState();
        // Stays set during the whole cooking and is cleared only with the portions in place.
        cooker->haveRawRice = false;
    });
}

Ingredient* ElectricCookerEquipment::GetIngredient() {
    if (outputNum <= 0) return nullptr;
    engine::Ref<ElectricCookerEquipment> self(this);
    // The callback puts the portion back into the count if it is returned. The count drops only
    // after a portion was really handed out, so a failure costs no rice.
    Ingredient* portion = HandOutProduct(outputId, [self]() {
        if (ElectricCookerEquipment* cooker = self.Get()) cooker->RiceBack();
    });
    if (!portion) return nullptr;
    outputNum = std::max(outputNum - 1, 0);
    RefreshState();
    return portion;
}

void ElectricCookerEquipment::RiceBack() {
    outputNum = std::min(capacity, outputNum + 1);
    RefreshState();
}

// Anything over the capacity is lost: at capacity 5, adding 3 to 4 gives 5.
void ElectricCookerEquipment::AddRice(int32_t num) {
    outputNum = std::min(capacity, outputNum + num);
    RefreshState();
}

// Stops at zero without reporting a shortage: taking 3 from 2 leaves 0, so a caller that needs the
// full number must check outputNum first.
void ElectricCookerEquipment::ConsumeRice(int32_t num) {
    outputNum = std::max(outputNum - num, 0);
    RefreshState();
}

bool ElectricCookerEquipment::CanReceive(engine::Node* /*obj*/) {
    // The cooker takes no masala: a tray holds ingredient ids only, so a mark
    // on the rice would never reach the price, and masala dropped in would be
    // lost. Refused, a portion goes back to the grinder.
    return false;
}

bool ElectricCookerEquipment::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    haveMasala = true;
    if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(obj->GetComponent<Ingredient>());
    return true;
}

std::string ElectricCookerEquipment::DebugState() const {
    return fmt::format("{} outputNum={} haveRawRice={}", CookEquipment::DebugState(), outputNum,
                       haveRawRice ? "true" : "false");
}

void ElectricCookerEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("lid", lid);
    v.Field("riceList", riceList);
    v.Field("hotSmokeGo", hotSmokeGo);
    v.Field("outputNum", outputNum);
    v.Field("haveRawRice", haveRawRice);
    v.Field("haveMasala", haveMasala);
}

}  // namespace Chaatara::Game
