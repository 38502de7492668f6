/*
 * Takes a skewer from bare stick through raw meat to cooked or burnt. TakeBlock moves a block from
 * the chopper onto the stick and calls Back, which looks for a grill place. Keep then advances the
 * cooking time and changes the state, while Receive can add masala as long as the meat is raw. The
 * state decides what Back does, which dish the skewer counts as and whether it accepts anything.
 * Init must run before use, because it finds the grill and chopper and clears the previous round.
 */
#include "game/cooking/MeatBunch.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/cooking/BarbecueEquipment.h"
#include "game/cooking/ChopMeatEquipment.h"
#include "game/cooking/EquipmentIDMap.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientManager.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

namespace {
constexpr int32_t kTopBarbecueLevel = 3;

// Gives an empty Ref when there is no manager or no equipment under the id, and a Ref made from
// null when the equipment is of another type. Users therefore check Get() before each use.
template <class T>
engine::Ref<T> SceneEquipment(int32_t id) {
    if (!EquipmentManager::HasInstance()) return {};
    Equipment* equipment = nullptr;
    if (!EquipmentManager::Instance()->TryGetEquipment(id, equipment)) return {};
    return engine::Ref<T>(dynamic_cast<T*>(equipment));
}
}  // namespace

// The unnamed argument only selects the overload. The entries are static so that the returned
// reference stays valid. A new state needs an entry here as well as a case in MeatBunchStateName,
// SetState and Back.
const engine::EnumInfo& EnumInfoOf(MeatBunchState) {
    static constexpr engine::EnumEntry names[] = {
        {"Stick", 0}, {"WithRawMeat", 1}, {"Cooked", 2}, {"Burnt", 3}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

const char* MeatBunchStateName(MeatBunchState state) {
    switch (state) {
        case MeatBunchState::Stick:
            return "Stick";
        case MeatBunchState::WithRawMeat:
            return "WithRawMeat";
        case MeatBunchState::Cooked:
            return "Cooked";
        case MeatBunchState::Burnt:
            return "Burnt";
    }
    return "?";
}

void MeatBunch::Init() {
    DragIngredient::Init();
    barbecueEquip = SceneEquipment<BarbecueEquipment>(EquipmentIDMap::Barbecue);
    chopMeatEquip = SceneEquipment<ChopMeatEquipment>(EquipmentIDMap::ChopMeat);
    SetState(MeatBunchState::Stick);
    curTime = 0;
    haveMasala = false;
}

// Changes the state and its look together; cooking time, busy flag and food flag are left to the
// caller.
void MeatBunch::SetState(MeatBunchState s) {
    state = s;
    switch (s) {
        case MeatBunchState::Stick:
            stickStyle.Apply();
            break;
        case MeatBunchState::WithRawMeat:
            rawStyle.Apply();
            break;
        case MeatBunchState::Cooked:
            cookedStyle.Apply();
            break;
        case MeatBunchState::Burnt:
            burntStyle.Apply();
            break;
    }
}

bool MeatBunch::CanDrag() {
    // Cooking skewers are busy; cooked and burnt ones can be taken anywhere.
    return !IsDragging() && !IsBusy();
}

void MeatBunch::Back() {
    switch (state) {
        case MeatBunchState::WithRawMeat: {
            BarbecueEquipment* grill = barbecueEquip.Get();
            // Already lying on the fire: back to its own grill place.
            if (grill && grill->IsGrillPlace(originParentTrans.Get())) {
                // Uses the base Ingredient return, so the skewer is not offered to the grill as a
                // new one.
                Ingredient::Back();
                return;
            }
            // True means the grill has taken the skewer, so nothing more is to be done here.
            if (grill && grill->AddMeatBunchToEquip(this)) return;
            // No grill place: the block goes back beside the board and the
            // bare skewer to its pool, rather than lying raw where it was.
            if (ChopMeatEquipment* chopper = chopMeatEquip.Get()) chopper->ReturnMeatBlock();
            RecycleSelf();
            return;
        }
        case MeatBunchState::Cooked:
        case MeatBunchState::Burnt:
            Ingredient::Back();
            return;
        case MeatBunchState::Stick:
            RecycleSelf();
            return;
    }
}

// Reached by a tap through Click and by Trigger. The block is consumed before a grill place is
// sought; if none is found, Back returns it to the chopper and recycles the skewer.
void MeatBunch::TakeBlock() {
    ChopMeatEquipment* chopper = chopMeatEquip.Get();
    if (!chopper || !chopper->HaveMeatBlock() || state != MeatBunchState::Stick) return;
    chopper->ConsumeMeatBlock();
    // Must precede Back, which would recycle the skewer at once while it is still a bare stick.
    SetState(MeatBunchState::WithRawMeat);
    Back();
}

bool MeatBunch::CanClick() {
    const ChopMeatEquipment* chopper = chopMeatEquip.Get();
    if (IsBusy() || !chopper || !chopper->HaveMeatBlock() || state != MeatBunchState::Stick) return false;
    Equipment* stand = nullptr;
    if (!EquipmentManager::HasInstance() ||
        !EquipmentManager::Instance()->TryGetEquipment(EquipmentIDMap::Stick, stand))
        return false;
    auto* cook = dynamic_cast<CookEquipment*>(stand);
    // Tapping works at exactly level 2 of the stand, not from level 2 upwards.
    return cook && cook->GetLevel() == 2;
}

void MeatBunch::Click() {
    if (CanClick()) TakeBlock();
}

// Unlike Click, this skips the busy and stand level checks; TakeBlock still requires a bare stick
// and a waiting block.
void MeatBunch::Trigger(int32_t /*id*/) {
    TakeBlock();
}

// Advances cooking by one frame's time per call. With needTime 10 and overTime 5 the skewer is
// busy below 10, cooked from 10 and burnt from 15. With overTime at 0 or below it never burns.
void MeatBunch::Keep() {
    // Time held in the hand does not count towards cooking or burning.
    if (IsDragging()) return;
    curTime += engine::Time::DeltaTime();
    BarbecueEquipment* grill = barbecueEquip.Get();
    const bool topLevel = grill && grill->GetLevel() >= kTopBarbecueLevel;
    if (state == MeatBunchState::Cooked && topLevel) {
        // Waiting for the serving place: kept warm, never burnt, and free to
        // be taken by hand meanwhile.
        curTime = needTime;
        // Asked again on each call, so a skewer that could not leave earlier gets another chance.
        grill->AutoFlyToPlace(GetNode());
        return;
    }
    // Tested before the cooked case, because past this point both conditions hold.
    if (overTime > 0 && curTime >= needTime + overTime) {
        SetState(MeatBunchState::Burnt);
        SetIsBusy(false);
        SetIsFood(false);
    } else if (curTime >= needTime) {
        // The guard avoids applying the cooked look again on every call.
        if (state != MeatBunchState::Cooked) SetState(MeatBunchState::Cooked);
        SetIsBusy(false);
        SetIsFood(true);
        // Covers the call in which the skewer becomes cooked; later calls take the early branch
        // above.
        if (topLevel) grill->AutoFlyToPlace(GetNode());
    } else {
        SetIsBusy(true);
    }
}

bool MeatBunch::CanReceive(engine::Node* obj) {
    // Masala goes on while the skewer cooks (it is busy then), once.
    if (!obj || obj == GetNode() || state != MeatBunchState::WithRawMeat || haveMasala) return false;
    auto* ingredient = obj->GetComponent<Ingredient>();
    return ingredient && ingredient->GetId() == IngredientIDMap::Masala;
}

bool MeatBunch::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    // The masala portion goes back to its pool here, and the skewer remembers it only as a flag.
    // If a drop of that portion is in progress, Recycle also runs its received callbacks.
    if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(obj->GetComponent<Ingredient>());
    haveMasala = true;
    return true;
}

void MeatBunch::Reset() {
    DragIngredient::Reset();
    // The skewer keeps this state until Init makes it a bare stick; curTime and haveMasala are
    // cleared there too, not here.
    SetState(MeatBunchState::WithRawMeat);
}

int32_t MeatBunch::GetFoodId() {
    // Raw, burnt and bare skewers all answer 0, so only a cooked one gives the dish id.
    return state == MeatBunchState::Cooked ? FoodIDMap::MeatBunch : 0;
}

void MeatBunch::OnReceived() {
    RecycleSelf();
}

// Prices are read at the time of the call: a skewer at 10 with masala at 3 gives 13. The state
// plays no part in the sum.
int32_t MeatBunch::CalculatePrice() {
    auto* prices = IngredientManager::Instance();
    int32_t sum = prices->GetIngredientPrice(id);
    if (haveMasala) sum += prices->GetIngredientPrice(IngredientIDMap::Masala);
    return sum;
}

std::string MeatBunch::DebugState() const {
    return fmt::format("{} state={} curTime={:.2f} needTime={:g} overTime={:g} haveMasala={} dragging={}",
                       DragIngredient::DebugState(), MeatBunchStateName(state), curTime, needTime, overTime,
                       haveMasala ? "true" : "false", IsDragging() ? "true" : "false");
}

void MeatBunch::Describe(engine::FieldVisitor& v) {
    DragIngredient::Describe(v);
    v.Field("stickStyle", stickStyle);
    v.Field("rawStyle", rawStyle);
    v.Field("cookedStyle", cookedStyle);
    v.Field("burntStyle", burntStyle);
    v.Field("needTime", needTime);
    v.Field("overTime", overTime);
    v.Field("curTime", curTime);
    v.Field("state", state);
    v.Field("haveMasala", haveMasala);
    v.Field("barbecueEquip", barbecueEquip);
    v.Field("chopMeatEquip", chopMeatEquip);
}

}  // namespace Chaatara::Game
