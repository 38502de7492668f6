#pragma once
// The meat board, skewer stand and grill in the kitchen's test scene: the
// board (1004) at (-4, 0) with its block place at (-4, -3), the stand (1007)
// at (0, 4), the grill (1008) at the origin with two grill places at (-1, 0)
// and (1, 0), its serving place at (0, -4) with places at (-1, -4) and
// (1, -4), the meat pot (1005) at (4, -4) and the bin at (4, 4).
#include <string>

#include "CurryTestSupport.h"
#include "game/cooking/BarbecueEquipment.h"
#include "game/cooking/BarbecuePlace.h"
#include "game/cooking/ChopMeatEquipment.h"
#include "game/cooking/GarbageCan.h"
#include "game/cooking/MeatBlockPlace.h"
#include "game/cooking/MeatBunch.h"
#include "game/cooking/MeatStateItem.h"
#include "game/cooking/StickEquipment.h"

namespace meattest {

using Chaatara::Game::MeatBunch;
using Chaatara::Game::MeatBunchState;
using engine::Node;
using engine::Vec2;
using kitchentest::IngredientIDMap;

constexpr int kRawMeat = 100014;
constexpr int kSkewerPrice = 70;
constexpr int kMasalaPrice = 3;
const Vec2 kBoard{-4, 0}, kBlocks{-4, -3}, kStand{0, 4}, kGrill0{-1, 0}, kGrill1{1, 0}, kServing{0, -4},
    kServing0{-1, -4}, kBin{4, 4};

inline std::string GrillLevel(int level, float cook, float burn, int places, int servingPlaces) {
    return R"({"Level": )" + std::to_string(level) + R"(, "UnlockConsume": 0, "ProduceCD": )" +
           std::to_string(cook) + R"(, "DestroyCD": )" + std::to_string(burn) + R"(, "Capacity": )" +
           std::to_string(places) + R"(, "PlaceCapacity": )" + std::to_string(servingPlaces) +
           R"(, "IsAuto": false, "SpritePath": "g"})";
}

class MeatFixture : public currytest::CurryFixture {
public:
    // The board: capacity 3, automatic at level 3 (its work takes 3 s). The
    // stand: automatic at level 3 (3 s). The grill: two places at every
    // level; cooks in 6 s and burns 4 s later at level 1, never burns at
    // level 2; at level 3 cooks in 2 s, burns 4 s later, and one serving
    // place of two is in use.
    MeatFixture() {
        using kitchentest::EquipmentRow;
        using kitchentest::IngredientRow;
        tables["game_tbingredient"] = managetest::Rows({
            IngredientRow(IngredientIDMap::Masala, false, 1, {kMasalaPrice}),
            IngredientRow(IngredientIDMap::MeatBlock, false, 1, {3}),
            IngredientRow(kRawMeat, false, 1, {1}),
            IngredientRow(IngredientIDMap::MeatCurry, true, 1, {12}),
            IngredientRow(IngredientIDMap::MeatBunch, false, 1, {kSkewerPrice}),
        });
        tables["game_tbequipment"] = managetest::Rows({
            EquipmentRow(1004, {kRawMeat}, IngredientIDMap::MeatBlock, 1, {3, 3, 3}, true),
            EquipmentRow(1007, {IngredientIDMap::MeatBlock}, IngredientIDMap::MeatBunch, 1, {1, 1, 1}, true),
            EquipmentRow(1005, {IngredientIDMap::MeatBlock}, IngredientIDMap::MeatCurry, 1, {3, 3}),
            R"({"id": 1008, "name": "k", "inputIds": [100103], "outputId": 100103, "level": 1, "levels": [)" +
                GrillLevel(1, 6, 4, 2, 2) + "," + GrillLevel(2, 6, 0, 2, 2) + "," +
                GrillLevel(3, 2, 4, 2, 1) + "]}",
        });
    }

    void StartMeat(int boardLevel, int standLevel, int grillLevel) {
        StartKitchen([=](::GameData& save) {
            auto& eq = *save.mutable_managedata()->mutable_equipments();
            eq[1004].set_level(boardLevel);
            eq[1007].set_level(standLevel);
            eq[1008].set_level(grillLevel);
            eq[1005].set_level(1);
        });
        UseTemplate<MeatBunch>(IngredientIDMap::MeatBunch);
        UseTemplate<Chaatara::Game::MeatCurry>(IngredientIDMap::MeatCurry);
        Node* b = Box("board", kBoard, {2, 2});
        board = b->AddComponent<Chaatara::Game::ChopMeatEquipment>();
        board->equipmentId = 1004;
        pictures = Node::Create("pictures", b)->AddComponent<Chaatara::Game::MeatStateItem>();
        for (int i = 0; i < 6; ++i)
            pictures->meatStateList.emplace_back(Node::Create("p" + std::to_string(i), b));
        blocks = Box("blocks", kBlocks, {1.5f, 1.5f})->AddComponent<Chaatara::Game::MeatBlockPlace>();
        blocks->meatStateItem = pictures;
        board->meatStateItem = pictures;
        board->meatBlockPlace = blocks;
        stand = Box("stand", kStand, {1.5f, 1.5f})->AddComponent<Chaatara::Game::StickEquipment>();
        stand->equipmentId = 1007;
        Node* g = Node::Create("grill");
        grill = g->AddComponent<Chaatara::Game::BarbecueEquipment>();
        grill->equipmentId = 1008;
        for (Vec2 at : {kGrill0, kGrill1})
            grill->meatBunchTransList.emplace_back(Box("place", at, {0.1f, 0.1f}, g));
        Node* s = Box("serving", kServing, {3, 1});
        serving = s->AddComponent<Chaatara::Game::BarbecuePlace>();
        serving->placeIngredientId = IngredientIDMap::MeatBunch;
        for (Vec2 at : {kServing0, Vec2{1, -4}})
            serving->placeFoodTransList.emplace_back(Box("at", at, {0.1f, 0.1f}, s));
        grill->barbecuePlace = serving;
        meatPot = MakePot("meatPot", 1005, {4, -4});
        Box("bin", kBin, {2, 2})->AddComponent<Chaatara::Game::GarbageCan>();
        equipment->equipmentList.push_back({1004, board});
        equipment->equipmentList.push_back({1007, stand});
        equipment->equipmentList.push_back({1008, grill});
        equipment->equipmentList.push_back({1005, meatPot});
        equipment->Init();
        Frames(1);
    }

    // Raw meat onto the board and chopped with its taps.
    void ChopMeat() {
        board->AddIngredient(kRawMeat);
        for (int i = 0; i < board->needClickTimes; ++i) Tap(kBoard);
    }
    // A bare skewer from the stand dropped on the board: it takes a block
    // and goes onto the grill.
    void Skewer(int finger = 0) { DragTo(kStand, kBoard, finger); }
    // The skewer lying on a grill or serving place, or none.
    static MeatBunch* At(const engine::Ref<Node>& place) {
        Node* p = place.Get();
        return p && p->ChildCount() > 0 ? p->Child(0)->GetComponent<MeatBunch>() : nullptr;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }

    Chaatara::Game::ChopMeatEquipment* board = nullptr;
    Chaatara::Game::MeatStateItem* pictures = nullptr;
    Chaatara::Game::MeatBlockPlace* blocks = nullptr;
    Chaatara::Game::StickEquipment* stand = nullptr;
    Chaatara::Game::BarbecueEquipment* grill = nullptr;
    Chaatara::Game::BarbecuePlace* serving = nullptr;
};

}  // namespace meattest
