/*
 * Brews tea one cup at a time for a row of cups whose states are the pot's record of what is in
 * stock. DoWork marks the first empty cup as busy and starts the timer; when it ends, Output fills
 * the busy cup and hands over the pot's masala. The counting and searching methods see active cups
 * alone, so those Init hides past the capacity drop out of them.
 */
#include "game/cooking/TeaEquipment.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "framework/SoundManager.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/TeaCupItem.h"

namespace Chaatara::Game {

namespace {
bool InScene(const TeaCupItem* cup) {
    return cup && cup->GetNode() && cup->GetNode()->ActiveInHierarchy();
}
}  // namespace

void TeaEquipment::Init() {
    CookEquipment::Init();
    haveMasala = false;
    // With a capacity of 3 and five cups, indexes 0 to 2 are shown and 3 and 4 hidden; the hidden
    // ones are reset too.
    for (size_t i = 0; i < cups.size(); ++i) {
        TeaCupItem* cup = cups[i].Get();
        if (!cup) continue;
        cup->Init();
        // The level's capacity is the row of cups the pot stands beside.
        if (static_cast<int32_t>(i) < capacity)
            cup->Show();
        else
            cup->Hide();
    }
}

// Takes the state as a number because the header does not declare TeaCupState.
TeaCupItem* TeaEquipment::FirstCup(int32_t state) const {
    for (const auto& ref : cups) {
        TeaCupItem* cup = ref.Get();
        if (InScene(cup) && static_cast<int32_t>(cup->GetState()) == state) return cup;
    }
    return nullptr;
}

TeaCupItem* TeaEquipment::GetFullTeaCupItem() const {
    return FirstCup(static_cast<int32_t>(TeaCupState::Full));
}

TeaCupItem* TeaEquipment::GetFreeCupItem() const {
    return FirstCup(static_cast<int32_t>(TeaCupState::Empty));
}

int32_t TeaEquipment::GetTeaNum() const {
    int32_t n = 0;
    for (const auto& ref : cups)
        if (TeaCupItem* cup = ref.Get(); InScene(cup) && cup->GetState() == TeaCupState::Full) ++n;
    return n;
}

int32_t TeaEquipment::GetHeldTeaNum() const {
    int32_t n = 0;
    for (const auto& ref : cups)
        if (TeaCupItem* cup = ref.Get();
            InScene(cup) && (cup->GetState() == TeaCupState::Full || cup->GetState() == TeaCupState::Leave))
            ++n;
    return n;
}

// A carried tea may come back to its cup, so it still takes up room: at capacity 3, two full cups
// and one carried make 3 and a tap is refused.
bool TeaEquipment::CanClick() {
    return !IsBusy() && GetHeldTeaNum() < capacity && !isAuto;
}

void TeaEquipment::DoWork() {
    TeaCupItem* cup = GetFreeCupItem();
    if (!cup) return;
    cup->SetIsBusy(true);
    cup->SetState(TeaCupState::Busy);
    Orlenta::GameLogger::Log("Brew Tea masala:{0}", haveMasala ? "true" : "false");
    if (Orlenta::SoundManager::HasInstance()) Orlenta::SoundManager::Instance()->PlayEffect(kPourSound);
    engine::Ref<TeaEquipment> self(this);
    engine::Ref<TeaCupItem> brewing(cup);
    StartTimedWork(workTime, [self, brewing]() {
        TeaEquipment* pot = self.Get();
        if (!pot) return;
        // Output finds its cups by the busy flag, so the flag is cleared after it; the other way
        // round the cup would stay in the Busy state.
        pot->Output();
        if (TeaCupItem* c = brewing.Get()) c->SetIsBusy(false);
    });
}

void TeaEquipment::Output() {
    bool first = true;
    for (const auto& ref : cups) {
        TeaCupItem* cup = ref.Get();
        if (!cup || !cup->IsBusy()) continue;
        cup->SetState(TeaCupState::Full);
        // One portion of masala flavours one cup, and the pot's flag is cleared for the next brew.
        if (first && haveMasala) {
            cup->AddMasala();
            haveMasala = false;
        }
        first = false;
    }
}

// Masala is refused during a brew, as Output would put it in the cup already brewing.
bool TeaEquipment::CanReceive(engine::Node* obj) {
    if (IsBusy() || haveMasala || !obj) return false;
    auto* ingredient = obj->GetComponent<Ingredient>();
    return ingredient && ingredient->GetId() == IngredientIDMap::Masala;
}

bool TeaEquipment::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    haveMasala = true;
    Orlenta::GameLogger::Log("Tea Pot Add Masala");
    if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(obj->GetComponent<Ingredient>());
    return true;
}

std::string TeaEquipment::DebugState() const {
    std::string states;
    for (const auto& ref : cups) {
        const TeaCupItem* cup = ref.Get();
        // Hidden cups are left out; a row may read Full+masala,Empty.
        if (!InScene(cup)) continue;
        if (!states.empty()) states += ',';
        states += TeaCupStateName(cup->GetState());
        if (cup->haveMasala) states += "+masala";
    }
    return fmt::format("{} capacity={} teaNum={} haveMasala={} cups={}", CookEquipment::DebugState(),
                       capacity, GetTeaNum(), haveMasala ? "true" : "false", states);
}

void TeaEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("cups", cups);
    v.Field("haveMasala", haveMasala);
}

}  // namespace Chaatara::Game
