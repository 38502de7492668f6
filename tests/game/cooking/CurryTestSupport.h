/*
 * Builds a small cooking scene on top of the shared kitchen fixture, so that tests can take raw
 * vegetables through chopping and cooking. The constructor only writes the ingredient and
 * equipment tables; StartAt then starts the kitchen from them, creates the nodes, wires the
 * components together and registers the equipment. The chopper's product is an input of both pots,
 * which is what links the stations. Tests call StartAt first, then Chop and Cook to move the work
 * along, and Shown to read which pictures are visible.
 */
#pragma once
// The vegetable board and the curry pots in the kitchen's test scene: a
// board (1001) at (-4, 0) with its chopped portions' place at (-4, -3), the
// vegetable pot (1003) at the origin, a second pot (1005) at (0, -4), a tray
// at (4, 0) and the bin at (4, 4).
#include <algorithm>
#include <vector>

#include "KitchenTestSupport.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/ChopVegetableEquipment.h"
#include "game/cooking/GarbageCan.h"
#include "game/cooking/MeatCurry.h"
#include "game/cooking/SaucepanEquipment.h"
#include "game/cooking/Tray.h"
#include "game/cooking/Vegetable.h"
#include "game/cooking/VegetableCurry.h"
#include "game/cooking/VegetablePlace.h"
#include "game/cooking/VegetableStateItem.h"

namespace currytest {

using Chaatara::Game::ChopVegetableEquipment;
using Chaatara::Game::SaucepanEquipment;
using engine::Node;
using engine::Vec2;
using kitchentest::IngredientIDMap;

// Serves both as the id of an ingredient row and as the chopper's input in the equipment table, so
// the two stay in step through this one constant.
constexpr int kRawVegetables = 100015;

class CurryFixture : public kitchentest::KitchenFixture {
public:
    // Chopper capacities 2, 3 and an automatic 2; vegetable pot capacities 3,
    // 4 and an automatic 4; the second pot takes chopped vegetables and meat
    // blocks, capacity 4 (level 2 is capacity 1).
    CurryFixture() {
        using kitchentest::EquipmentRow;
        using kitchentest::IngredientRow;
        // The whole table is assigned at once, so an ingredient that a test needs has to have its
        // row here.
        tables["game_tbingredient"] = managetest::Rows({
            IngredientRow(IngredientIDMap::RawRice, false, 1, {1}),
            IngredientRow(IngredientIDMap::Rice, true, 1, {5}),
            IngredientRow(IngredientIDMap::Masala, false, 1, {3}),
            IngredientRow(IngredientIDMap::Yoghurt, false, 1, {2}),
            IngredientRow(IngredientIDMap::Pancake, true, 1, {4}),
            IngredientRow(IngredientIDMap::CrispBall, true, 1, {1}),
            IngredientRow(kRawVegetables, false, 1, {1}),
            IngredientRow(IngredientIDMap::Vegetable, false, 1, {2}),
            IngredientRow(IngredientIDMap::MeatBlock, false, 1, {3}),
            IngredientRow(IngredientIDMap::VegetableCurry, true, 1, {10}),
            IngredientRow(IngredientIDMap::MeatCurry, true, 1, {12}),
        });
        // The list in braces near the end of a row holds the capacity for each level, first level
        // first: the chopper at level 2 takes 3. The closing flag marks the last level as
        // automatic, and the row for 1005 leaves it out.
        tables["game_tbequipment"] = managetest::Rows({
            EquipmentRow(1001, {kRawVegetables}, IngredientIDMap::Vegetable, 1, {2, 3, 2}, true),
            EquipmentRow(1003, {IngredientIDMap::Vegetable}, IngredientIDMap::VegetableCurry, 1, {3, 4, 4},
                         true),
            EquipmentRow(1005, {IngredientIDMap::Vegetable, IngredientIDMap::MeatBlock},
                         IngredientIDMap::MeatCurry, 1, {4, 1}),
        });
    }

    // Must run before the other helpers, since the component pointers are null until then.
    // StartAt(2, 3) gives a chopper of capacity 3, an automatic vegetable pot of 4 and, by
    // default, a meat pot of 4.
    void StartAt(int chopperLevel, int potLevel, int meatPotLevel = 1) {
        StartKitchen([=](::GameData& save) {
            auto& eq = *save.mutable_managedata()->mutable_equipments();
            eq[1001].set_level(chopperLevel);
            eq[1003].set_level(potLevel);
            eq[1005].set_level(meatPotLevel);
        });
        UseTemplate<Chaatara::Game::VegetableCurry>(IngredientIDMap::VegetableCurry);
        UseTemplate<Chaatara::Game::MeatCurry>(IngredientIDMap::MeatCurry);
        UseTemplate<Chaatara::Game::Vegetable>(IngredientIDMap::Vegetable);
        Node* b = Box("board", {-4, 0}, {2, 2});
        chopper = b->AddComponent<ChopVegetableEquipment>();
        chopper->equipmentId = 1001;
        Node* pictures = Node::Create("pictures", b);
        board = pictures->AddComponent<Chaatara::Game::VegetableStateItem>();
        // The pictures hang from the board's own node, not from the node that carries the state
        // item, so they are its siblings.
        for (int i = 0; i < 5; ++i)
            board->vegetableStateList.emplace_back(Node::Create("p" + std::to_string(i), b));
        place = Box("place", {-4, -3}, {1.5f, 1.5f})->AddComponent<Chaatara::Game::VegetablePlace>();
        place->vegetableStateItem = board;
        // Chopper and place point at the same state item, so both work on one set of pictures.
        chopper->vegetableStateItem = board;
        chopper->vegetablePlace = place;
        pot = MakePot("pot", 1003, {0, 0});
        meatPot = MakePot("meatPot", 1005, {0, -4});
        Node* trayPlace = Box("trayPlace", {4, 0}, {0.1f, 0.1f});
        Node* t = Node::Create("tray", trayPlace);
        // The tray's collider sits on a child node with its own 2 by 2 size, while the place
        // around it is only 0.1 wide.
        t->AddComponent<engine::BoxCollider>()->size = {2, 2};
        tray = t->AddComponent<Chaatara::Game::Tray>();
        tray->id = 1;
        Box("bin", {4, 4}, {2, 2})->AddComponent<Chaatara::Game::GarbageCan>();
        equipment->equipmentList.push_back({1001, chopper});
        equipment->equipmentList.push_back({1003, pot});
        equipment->equipmentList.push_back({1005, meatPot});
        // Init comes after the three entries are in the list and every component has its
        // references, and one frame runs before the test takes over.
        equipment->Init();
        Frames(1);
    }

    // Makes a pot with every node its component refers to: a parent for the curry, a lid with an
    // on and an off picture, four curry pictures and the steam. Four pictures match the largest
    // capacity in the equipment table.
    SaucepanEquipment* MakePot(const std::string& name, int id, Vec2 at) {
        Node* p = Box(name, at, {2, 2});
        auto* s = p->AddComponent<SaucepanEquipment>();
        s->equipmentId = id;
        s->curryParent = Node::Create("curryParent", p);
        Node* lidNode = Node::Create("lid", p);
        auto* lid = lidNode->AddComponent<Orlenta::SwitchItem>();
        lid->on = Node::Create("on", lidNode);
        lid->off = Node::Create("off", lidNode);
        s->lid = lid;
        for (int i = 0; i < 4; ++i) s->curryList.emplace_back(Node::Create("curry" + std::to_string(i), p));
        s->hotSmokeGo = Node::Create("steam", p);
        return s;
    }

    // Reads each node's own active flag, in list order, so a hidden parent does not change the
    // result. With only the first of four shown it gives true, false, false, false. Every
    // reference in the list must be set, as each is followed unchecked.
    static std::vector<bool> Shown(const std::vector<engine::Ref<Node>>& list) {
        std::vector<bool> out;
        for (auto& r : list) out.push_back(r->ActiveSelf());
        return out;
    }
    // Counts 60 frames to a second of work time and adds 5 so that the work is over when it
    // returns: a work time of 2.5 runs 155 frames.
    void Cook(SaucepanEquipment* s) { Frames(static_cast<int>(s->workTime * 60) + 5); }
    // Raw vegetables onto the board and chopped with its taps.
    void Chop() {
        // The ingredient goes in first, as the taps are meant to work on it; they land on the
        // board's centre, and their number is read from the chopper.
        chopper->AddIngredient(kRawVegetables);
        for (int i = 0; i < chopper->needClickTimes; ++i) Tap({-4, 0});
    }

    // Plain pointers to components that live on the scene's nodes; StartAt fills them and nothing
    // here frees them.
    ChopVegetableEquipment* chopper = nullptr;
    Chaatara::Game::VegetableStateItem* board = nullptr;
    Chaatara::Game::VegetablePlace* place = nullptr;
    SaucepanEquipment* pot = nullptr;
    SaucepanEquipment* meatPot = nullptr;
    Chaatara::Game::Tray* tray = nullptr;
};

}  // namespace currytest
