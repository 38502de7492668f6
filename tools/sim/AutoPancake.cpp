#include <algorithm>

#include "AutoPlan.h"
#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/cooking/BigPancake.h"
#include "game/cooking/ContainerManager.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CutPancakeEquipment.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/OvenEquipment.h"
#include "game/cooking/Storage.h"
#include "game/cooking/Tray.h"

namespace sim {

namespace {

using namespace Chaatara::Game;

constexpr int32_t kDough = 100005;

engine::Node* Shown(const char* path) {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, path) : nullptr;
    return n && n->ActiveInHierarchy() && !n->IsDestroyRequested() ? n : nullptr;
}

template <typename T>
T* PancakeStation(const char* path) {
    engine::Node* n = Shown(path);
    return n ? n->GetComponent<T>() : nullptr;
}

OvenEquipment* Oven() {
    return PancakeStation<OvenEquipment>("Kitchen/Stations/Oven");
}
CutPancakeEquipment* Board() {
    return PancakeStation<CutPancakeEquipment>("Kitchen/Stations/PancakeBoard");
}

// Curry dishes (1001 to 1003) the waiting customers still want: each goes on
// a tray, and a pancake may go with it.
int32_t TrayDishesWanted(const std::vector<Customer*>& waiting) {
    int32_t n = 0;
    for (const Customer* c : waiting)
        for (const auto& [food, count] : c->GetOrder().GetFoodMaps())
            if (food >= FoodIDMap::VegetableCurry && food <= FoodIDMap::MixCurry) n += count;
    return n;
}

// The shown storage that hands out dough by tap.
engine::Node* DoughStorage() {
    engine::Node* storages = Shown("Kitchen/Storages");
    if (!storages) return nullptr;
    for (size_t i = 0; i < storages->ChildCount(); ++i) {
        engine::Node* child = storages->Child(i);
        const auto* s = child->GetComponent<ClickStorage>();
        if (s && child->ActiveInHierarchy() && s->GetIngredientId() == kDough) return child;
    }
    return nullptr;
}

// Pieces on the board, and four for each big pancake still to be cut or in the oven.
int32_t PiecesComing(const OvenEquipment* oven, const CutPancakeEquipment* board) {
    int32_t n = 0;
    if (board)
        for (const BigPancake* big : board->GetBigPancakes())
            n += big->IsCompleteSlide() ? big->pancakeNum : BigPancake::kPieces;
    if (oven && (oven->IsBusy() || (oven->HaveBigPancake() && !oven->GetBigPancake()->IsOverTime())))
        n += BigPancake::kPieces;
    return n;
}

}  // namespace

bool PancakeToTray(const KitchenHands& hands, const std::vector<Customer*>& waiting, engine::Node* trayNode) {
    Tray* tray = trayNode ? trayNode->GetComponent<Tray>() : nullptr;
    CutPancakeEquipment* board = Board();
    if (!tray || tray->IsDragging() || !board || TrayDishesWanted(waiting) <= 0) return false;
    // A tray that holds rice or a pancake already takes none.
    if (!ContainerManager::Instance()->IsCompatible(tray->id, tray->receiveIngredientIds,
                                                    IngredientIDMap::Pancake))
        return false;
    for (BigPancake* big : board->GetBigPancakes())
        if (big->CanClick() && hands.drag(big->GetNode(), trayNode, "pancake to the tray")) return true;
    return false;
}

bool CookPancakes(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    OvenEquipment* oven = Oven();
    if (!oven) return false;
    CutPancakeEquipment* board = Board();
    BigPancake* inOven = oven->GetBigPancake();

    // A burnt one only goes to the bin.
    if (inOven && inOven->IsOverTime() && oven->CanClick()) {
        if (engine::Node* bin = Shown("Kitchen/Bin");
            bin && hands.drag(oven->GetNode(), bin, "burnt pancake"))
            return true;
    }
    // Cut what lies on the board: across first, then lengthwise (one slide at level 2).
    if (board)
        for (BigPancake* big : board->GetBigPancakes())
            if (big->CanSlide())
                return hands.slide(
                    big->GetNode(), big->HaveHorizontalSlide() ? SlideDirection::Up : SlideDirection::Left,
                    big->HaveHorizontalSlide() ? "cut the pancake lengthwise" : "cut the pancake across");
    // A baked one onto the board while it has room (from oven level 3 it goes by itself).
    if (inOven && !inOven->IsOverTime() && oven->CanClick() && board && board->HaveFreeInputPlace() &&
        hands.drag(oven->GetNode(), board->GetNode(), "pancake to the board"))
        return true;
    // Dough into the oven while more pieces are wanted than are coming; with
    // none wanted, one big pancake's pieces are kept ready (this step runs
    // while the other stations have nothing to do).
    if (oven->CanAdd(kDough) && PiecesComing(oven, board) < std::max(TrayDishesWanted(waiting), 1))
        if (engine::Node* dough = DoughStorage(); dough && hands.tap(dough, "dough")) return true;
    return false;
}

}  // namespace sim
