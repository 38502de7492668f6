/*
 * Plays the whole way of a pancake through a small kitchen: a tap sends dough to the oven, the
 * oven bakes and may burn it, the board cuts it, and its pieces are dragged to a tray or the bin.
 * StartAt builds that kitchen and has to run first in a test, because the helpers work on the
 * pointers it sets. After that the tests act through taps, swipes and drags, let time pass in
 * frames at 60 to the second, and read the result from the visible child nodes, the piece count
 * and the log. The parameterised fixtures add only their case type to this shared setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenTestSupport.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/BigPancake.h"
#include "game/cooking/BigPancakeInOven.h"
#include "game/cooking/CutPancakeEquipment.h"
#include "game/cooking/GarbageCan.h"
#include "game/cooking/OvenEquipment.h"
#include "game/cooking/Pancake.h"
#include "game/cooking/Storage.h"
#include "game/cooking/Tray.h"

namespace {

using Chaatara::Game::BigPancake;
using Chaatara::Game::BigPancakeInOven;
using Chaatara::Game::CutPancakeEquipment;
using Chaatara::Game::OvenEquipment;
using engine::Node;
using engine::Vec2;
using kitchentest::IngredientIDMap;

// The equipment rows in UseTables spell these ids out as text: 100005 goes into the oven, 100006
// comes out of it and goes onto the board, and 100007 comes off the board. A change here must be
// made there too.
constexpr int kDough = 100005;
constexpr int kBigPancake = IngredientIDMap::BigPancake;
constexpr int kPancake = IngredientIDMap::Pancake;

// A level entry of the oven or the board.
std::string Level(int level, float produce, float destroy, int capacity, bool isAuto) {
    // std::to_string writes a float with six decimals, so 5 becomes 5.000000, which is still a
    // valid JSON number.
    return R"({"Level": )" + std::to_string(level) + R"(, "UnlockConsume": 0, "ProduceCD": )" +
           std::to_string(produce) + R"(, "DestroyCD": )" + std::to_string(destroy) + R"(, "Capacity": )" +
           std::to_string(capacity) + R"(, "PlaceCapacity": 0, "IsAuto": )" + (isAuto ? "true" : "false") +
           R"(, "SpritePath": ""})";
}

// The oven (-4, 0) with the dough storage below it at (-4, -3), the board
// (0, 0) with its two places at (-1, 0) and (1, 0), a tray at (4, 0) and the
// bin at (4, 4).
class PancakeTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    // Oven: bakes 5 s at every level, burns 8 s later (the entry of level 3
    // has none). Board: capacities 1, 2, 2; `autoBoardLevel` sets IsAuto at
    // that level only.
    void UseTables(int autoBoardLevel) {
        tables["game_tbingredient"] = managetest::Rows({
            kitchentest::IngredientRow(IngredientIDMap::RawRice, false, 1, {1}),
            kitchentest::IngredientRow(IngredientIDMap::Rice, true, 1, {5}),
            kitchentest::IngredientRow(kDough, false, 1, {1}),
            kitchentest::IngredientRow(kBigPancake, false, 1, {2}),
            kitchentest::IngredientRow(kPancake, true, 1, {4}),
            kitchentest::IngredientRow(IngredientIDMap::VegetableCurry, true, 1, {10}),
        });
        tables["game_tbequipment"] = managetest::Rows({
            R"({"id": 1009, "name": "oven", "inputIds": [100005], "outputId": 100006, "level": 1, "levels": [)" +
                Level(1, 5, 8, 1, false) + "," + Level(2, 5, 8, 1, false) + "," + Level(3, 5, 0, 1, false) +
                "]}",
            R"({"id": 1010, "name": "board", "inputIds": [100006], "outputId": 100007, "level": 1, "levels": [)" +
                Level(1, 1, 0, 1, autoBoardLevel == 1) + "," + Level(2, 1, 0, 2, autoBoardLevel == 2) + "," +
                Level(3, 1, 0, 2, autoBoardLevel == 3) + "]}",
        });
    }

    // The order matters: tables and saved levels come before the kitchen starts, templates before
    // anything is taken from a pool, and the components get their ids, places and looks before
    // equipment->Init(). With autoBoardLevel left at 0, no board level has IsAuto set.
    void StartAt(int ovenLevel, int boardLevel, int autoBoardLevel = 0) {
        UseTables(autoBoardLevel);
        StartKitchen([=](::GameData& save) {
            auto& eq = *save.mutable_managedata()->mutable_equipments();
            eq[1009].set_level(ovenLevel);
            eq[1010].set_level(boardLevel);
        });
        UseTemplate<Chaatara::Game::Pancake>(kPancake);
        MakeBigPancakeTemplate();

        Node* o = Box("oven", {-4, 0}, {2, 2});
        oven = o->AddComponent<OvenEquipment>();
        oven->equipmentId = 1009;
        oven->bigPancakeParent = Node::Create("bigPancakeParent", o);
        Node* lidNode = Node::Create("lid", o);
        lid = lidNode->AddComponent<Orlenta::SwitchItem>();
        lid->on = Node::Create("open", lidNode);
        lid->off = Node::Create("baking", lidNode);
        oven->lid = lid;
        Node* window = Node::Create("window", o);
        look = window->AddComponent<BigPancakeInOven>();
        std::vector<Node*> looks;
        for (const char* name : {"empty", "raw", "normal", "over"})
            looks.push_back(Node::Create(name, window));
        Orlenta::VisibleStyle* styles[] = {&look->emptyStyle, &look->rawStyle, &look->normalStyle,
                                           &look->overStyle};
        // Each style lists all four nodes with just one of them on, so applying a style shows its
        // own look and hides the other three. The order of styles must match the order of looks.
        for (size_t s = 0; s < 4; ++s)
            for (size_t i = 0; i < looks.size(); ++i) styles[s]->items.push_back({looks[i], i == s});
        oven->bigPancakeInOven = look;

        auto* dough = Box("dough", {-4, -3})->AddComponent<Chaatara::Game::ClickStorage>();
        dough->ingredientId = kDough;
        // The storage is linked to the oven, so a tap on the dough puts it there without a drag.
        dough->targetList.emplace_back(o);

        Node* b = Box("board", {0, 0}, {4, 2});
        board = b->AddComponent<CutPancakeEquipment>();
        board->equipmentId = 1010;
        // The places are children of the board at x = -1 and x = 1. At capacity 1 only one of them
        // is in use, and the first pancake lies at (-1, 0), where the tests slide and drag.
        board->inputPlaceTransList.emplace_back(Box("place0", {-1, 0}, {0.1f, 0.1f}, b));
        board->inputPlaceTransList.emplace_back(Box("place1", {1, 0}, {0.1f, 0.1f}, b));

        Node* trayPlace = Box("trayPlace", {4, 0}, {0.1f, 0.1f});
        Node* t = Node::Create("tray", trayPlace);
        t->AddComponent<engine::BoxCollider>()->size = {2, 2};
        tray = t->AddComponent<Chaatara::Game::Tray>();
        tray->id = 1;
        Box("bin", {4, 4}, {2, 2})->AddComponent<Chaatara::Game::GarbageCan>();

        // Both pieces of equipment are listed before Init runs over the list, so neither is left
        // out of the start.
        equipment->equipmentList.push_back({1009, oven});
        equipment->equipmentList.push_back({1010, board});
        equipment->Init();
        Frames(1);
        // Drops what the setup logged, so that Logged and ErrorLines report only what the test
        // itself caused.
        lines.clear();
    }

    // The big pancake's template: five looks, four pieces and the place a
    // taken piece is made at.
    void MakeBigPancakeTemplate() {
        // The pool is created under the name PoolName gives for this id, so that
        // pools->Get(kBigPancake) finds this template.
        const std::string name = Chaatara::Game::IngredientPoolManager::PoolName(kBigPancake);
        Node* prefab = Node::Create("P" + name);
        prefab->SetActive(false);
        auto* big = prefab->AddComponent<BigPancake>();
        big->id = kBigPancake;
        prefab->AddComponent<engine::BoxCollider>()->size = {1.6f, 1};
        prefab->AddComponent<engine::SpriteRenderer>();
        std::vector<Node*> looks;
        for (const char* l : {"full", "across", "lengthwise", "cross", "burnt"})
            looks.push_back(Node::Create(l, prefab));
        Orlenta::VisibleStyle* styles[] = {&big->fullStyle, &big->horizontalStyle, &big->verticalStyle,
                                           &big->crossStyle, &big->overTimeStyle};
        // Same scheme as the oven window: style s turns on look s and turns off the other four.
        for (size_t s = 0; s < 5; ++s)
            for (size_t i = 0; i < looks.size(); ++i) styles[s]->items.push_back({looks[i], i == s});
        // The order in the list counts, because pieces are shown from its end: with one piece
        // left, only piece3 is visible.
        for (int i = 0; i < 4; ++i)
            big->pancakes.emplace_back(Node::Create("piece" + std::to_string(i), prefab));
        big->pancakeParent = Node::Create("pieceParent", prefab);
        prefabs.push_back(prefab);
        Orlenta::PrefabPool::Create(prefab, name);
        poolNames.push_back(name);
    }

    // The name of the one look shown, "" for none or several.
    static std::string ShownLook(const Node* node, const std::vector<std::string>& names) {
        std::string shown;
        for (const auto& n : names) {
            const Node* child = node->Find(n);
            // A child that does not exist counts as hidden, so a misspelt look name reads as
            // nothing shown.
            if (child && child->ActiveSelf()) {
                if (!shown.empty()) return "";
                shown = n;
            }
        }
        return shown;
    }
    static std::string Cut(const BigPancake* big) {
        return ShownLook(big->GetNode(), {"full", "across", "lengthwise", "cross", "burnt"});
    }
    static std::vector<bool> Pieces(const BigPancake* big) {
        std::vector<bool> out;
        for (const auto& p : big->pancakes) out.push_back(p->ActiveSelf());
        return out;
    }
    std::string Window() const { return ShownLook(look->GetNode(), {"empty", "raw", "normal", "over"}); }

    // A big pancake straight onto the first free board place.
    BigPancake* OnBoard() {
        // The cast holds because the template pooled under kBigPancake carries a BigPancake. The
        // hand lies at (8, 8), clear of the oven, the board, the tray and the bin.
        auto* big = static_cast<BigPancake*>(pools->Get(kBigPancake, Box("hand", {8, 8}, {0.1f, 0.1f})));
        // EXPECT rather than ASSERT, since a gtest ASSERT can only be used in a function that
        // returns void.
        EXPECT_TRUE(board->Receive(big->GetNode()));
        return big;
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 0.2 s is 12 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    bool Logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    void SlideOn(Vec2 at, Chaatara::Game::SlideType way) {
        // Indexed by the SlideType value, so the order of up, down, left and right here must match
        // that enum.
        static const Vec2 kBy[] = {{0, 2}, {0, -2}, {-2, 0}, {2, 0}};
        Swipe(at, kBy[static_cast<int>(way)]);
    }

    // Null until StartAt has filled them in.
    OvenEquipment* oven = nullptr;
    Orlenta::SwitchItem* lid = nullptr;
    BigPancakeInOven* look = nullptr;
    CutPancakeEquipment* board = nullptr;
    Chaatara::Game::Tray* tray = nullptr;
};

using Chaatara::Game::SlideType;

// looks needs one entry for each slide, because the test indexes both lists with the same counter.
struct CutCase {
    int boardLevel;
    std::vector<SlideType> slides;
    std::vector<std::string> looks;  // after each slide
};
class PancakeCutTest : public PancakeTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(PancakeCutTest, SlidesCutAcrossThenLengthwiseOrBothAtOnceAtLevelTwo) {
    const CutCase c = GetParam();
    StartAt(1, c.boardLevel);
    BigPancake* big = OnBoard();
    EXPECT_EQ(Cut(big), "full");
    EXPECT_TRUE(big->IsBusy()) << "it lies on the board";
    for (size_t i = 0; i < c.slides.size(); ++i) {
        const bool last = i + 1 == c.slides.size();
        // (-1, 0) is the first board place, where OnBoard has put the pancake.
        SlideOn({-1, 0}, c.slides[i]);
        EXPECT_EQ(Cut(big), c.looks[i]) << "slide " << i;
        // A half-cut pancake has no pieces yet; the four appear together with the cut that
        // completes the cross.
        EXPECT_EQ(big->pancakeNum, last ? 4 : 0) << "slide " << i;
    }
    EXPECT_TRUE(big->IsCompleteSlide());
    // Once the cross is complete there is nothing left to cut, so further slides are not accepted.
    EXPECT_FALSE(big->CanSlide());
    EXPECT_EQ(Pieces(big), (std::vector<bool>{true, true, true, true}));
}

// In the first case the second slide to the left repeats a cut already made, so the look stays
// across until the slide up completes the cross. At board level 2 a single slide in either
// direction makes both cuts.
INSTANTIATE_TEST_SUITE_P(
    Slides, PancakeCutTest,
    ::testing::Values(
        CutCase{1, {SlideType::Left, SlideType::Left, SlideType::Up}, {"across", "across", "cross"}},
        CutCase{1, {SlideType::Down, SlideType::Right}, {"lengthwise", "cross"}},
        CutCase{2, {SlideType::Up}, {"cross"}}, CutCase{2, {SlideType::Right}, {"cross"}}));

TEST_F(PancakeTest, PiecesShowFromTheEndOfTheListAndTheLastOneTakenFreesThePlace) {
    StartAt(1, 1);
    BigPancake* big = OnBoard();
    EXPECT_FALSE(big->CanClick()) << "uncut";
    const std::vector<std::vector<bool>> byCount = {{false, false, false, false},
                                                    {false, false, false, true},
                                                    {false, false, true, true},
                                                    {false, true, true, true},
                                                    {true, true, true, true}};
    for (int n = 0; n <= 4; ++n) {
        // Empties the pancake before each count. On the first round there is nothing to take, so
        // this also relies on the count stopping at 0.
        big->ConsumePancake(4);
        big->AddPancake(n);
        EXPECT_EQ(Pieces(big), byCount[static_cast<size_t>(n)]) << n;
    }
    // 4 + 3 is held at 4, the number of piece nodes.
    big->AddPancake(3);
    EXPECT_EQ(big->pancakeNum, 4) << "never more than four";
    // AddPancake changes only the count; the pancake can be clicked once it has been cut both
    // ways.
    big->CutBothWays();
    ASSERT_TRUE(big->CanClick());

    // One piece onto the tray, the next dropped nowhere comes back.
    DragTo({-1, 0}, {4, 0});
    EXPECT_EQ(tray->receiveIngredientIds, (std::vector<int32_t>{kPancake}));
    EXPECT_EQ(Pieces(big), byCount[3]);
    DragTo({-1, 0}, {0, 6});
    EXPECT_EQ(big->pancakeNum, 3);
    // Two pieces go into the bin, taking the count from 3 to 1, so that the next drags deal with
    // the last piece.
    DragTo({-1, 0}, {4, 4});
    DragTo({-1, 0}, {4, 4});
    ASSERT_EQ(big->pancakeNum, 1);
    // The last piece dropped nowhere returns and the big pancake stays.
    DragTo({-1, 0}, {0, 6});
    EXPECT_EQ(big->pancakeNum, 1);
    // GetInputPlaceCount gives the free places: 0 while the pancake occupies the only one at level
    // 1, and 1 after the last piece has been handed over.
    EXPECT_EQ(board->GetInputPlaceCount(), 0);
    // Handed to a tray, it recycles the big pancake and frees the place.
    tray->Reset();
    // The tray still held the first piece, so it had to be emptied before it could take another.
    DragTo({-1, 0}, {4, 0});
    EXPECT_EQ(tray->receiveIngredientIds, (std::vector<int32_t>{kPancake}));
    EXPECT_FALSE(big->GetNode()->ActiveSelf());
    EXPECT_EQ(board->GetInputPlaceCount(), 1);
    EXPECT_TRUE(ErrorLines().empty());
}

struct BakeCase {
    int ovenLevel;
    bool burns;
};
class PancakeBakeTest : public PancakeTest, public ::testing::WithParamInterface<BakeCase> {};

// The pauses straddle both deadlines. 4.9 s is just short of the 5 s bake and 5.1 s just past it;
// 12.9 s is just short of the burn at 5 + 8 = 13 s and 13.1 s just past it.
TEST_P(PancakeBakeTest, ReadyAtTheWorkTimeAndBurntOverTimeLaterOnlyAtLevelOne) {
    const BakeCase c = GetParam();
    // With the oven at level 1 or 2 the pancake waits inside, so the burn can be watched there;
    // the hand-over to the board is tested at level 3.
    StartAt(c.ovenLevel, 1);
    EXPECT_EQ(Window(), "empty");
    EXPECT_TRUE(lid->IsOn());
    Tap({-4, -3});
    EXPECT_TRUE(oven->IsBusy());
    EXPECT_FALSE(lid->IsOn()) << "baking";
    EXPECT_EQ(Window(), "raw");
    EXPECT_FALSE(oven->CanAdd(kDough));
    Seconds(4.9f);
    EXPECT_FALSE(oven->HaveBigPancake());
    Seconds(0.2f);
    ASSERT_TRUE(oven->HaveBigPancake());
    EXPECT_TRUE(lid->IsOn());
    EXPECT_EQ(Window(), "normal");
    EXPECT_TRUE(Logged("get bigpancake!"));
    EXPECT_FALSE(oven->CanAdd(kDough)) << "a big pancake lies in it";
    Seconds(7.8f);
    EXPECT_FALSE(oven->GetBigPancake()->IsOverTime());
    Seconds(0.2f);
    EXPECT_EQ(oven->GetBigPancake()->IsOverTime(), c.burns);
    EXPECT_EQ(Window(), c.burns ? "over" : "normal");
    EXPECT_EQ(Logged("bigpancake over time"), c.burns);
    if (c.burns) {
        // The board refuses it: it goes back into the oven, burnt.
        DragTo({-4, 0}, {-1, 0});
        // The only board place is still free, which shows that the burnt pancake was refused and
        // not laid down.
        EXPECT_EQ(board->GetInputPlaceCount(), 1);
        ASSERT_TRUE(oven->HaveBigPancake());
        EXPECT_EQ(Window(), "over");
        EXPECT_EQ(Cut(oven->GetBigPancake()), "burnt");
    }
    // Into the bin: the oven is empty and takes dough again.
    DragTo({-4, 0}, {4, 4});
    EXPECT_FALSE(oven->HaveBigPancake());
    EXPECT_EQ(Window(), "empty");
    EXPECT_TRUE(oven->CanAdd(kDough));
}

// The level 2 entry also has a DestroyCD of 8 s, yet nothing burns there: the oven's level
// decides, not the time in the table alone.
INSTANTIATE_TEST_SUITE_P(Levels, PancakeBakeTest, ::testing::Values(BakeCase{1, true}, BakeCase{2, false}));

// The burn timer belongs to the big pancake lying in the oven: once it has
// left (to the board or the bin), the next one bakes its own full time.
class PancakeBurnTimerTest : public PancakeTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(PancakeBurnTimerTest, EndsWhenThePancakeLeavesTheOven) {
    StartAt(1, 1);
    Tap({-4, -3});
    Seconds(6);
    ASSERT_TRUE(oven->IsBurnPending());
    DragTo({-4, 0}, GetParam());
    EXPECT_FALSE(oven->HaveBigPancake());
    EXPECT_FALSE(oven->IsBurnPending());
    // The next one is ready at 11 s; the first one's timer would have burnt it at 13 s.
    Tap({-4, -3});
    // About 14 s after the first tap, the first timer's 13 s have passed while the second pancake,
    // ready at 11 s, is not due to burn until 19 s. The 5.5 s further down lead past that point.
    Seconds(8);
    ASSERT_TRUE(oven->HaveBigPancake());
    EXPECT_FALSE(oven->GetBigPancake()->IsOverTime());
    Seconds(5.5f);
    EXPECT_TRUE(oven->GetBigPancake()->IsOverTime());
}

// The first target is the board, the second the bin.
INSTANTIATE_TEST_SUITE_P(Away, PancakeBurnTimerTest, ::testing::Values(Vec2{-1, 0}, Vec2{4, 4}));

// Init is called 1 s into the bake. The pancake still gets ready, but no burn is pending any more,
// so after 16 s in all, well past the usual 13 s, it is not burnt.
TEST_F(PancakeTest, StartedAgainWhileBakingTheOvenBurnsNothingOfTheEarlierTimer) {
    StartAt(1, 1);
    Tap({-4, -3});
    Seconds(1);
    oven->Init();
    EXPECT_FALSE(oven->IsBurnPending());
    Seconds(15);
    ASSERT_TRUE(oven->HaveBigPancake());
    EXPECT_FALSE(oven->GetBigPancake()->IsOverTime());
}

struct HandOverCase {
    bool boardLocked;
    int boardPancakes;
    bool handedOver;
};
class PancakeHandOverTest : public PancakeTest, public ::testing::WithParamInterface<HandOverCase> {};

// The oven hands over only if the board is in use and has a free place. Otherwise the pancake
// stays inside, looks normal and can be dragged out.
TEST_P(PancakeHandOverTest, AtLevelThreeTheBoardTakesItOrItIsTakenByHand) {
    const HandOverCase c = GetParam();
    StartAt(3, 3);
    // A locked board is hidden for the day, as the equipment manager leaves it.
    if (c.boardLocked) board->Hide();
    // At board level 3 the capacity is 2, so two pancakes fill it and none fill nothing.
    for (int i = 0; i < c.boardPancakes; ++i) OnBoard();
    Tap({-4, -3});
    Seconds(5.2f);
    EXPECT_EQ(oven->HaveBigPancake(), !c.handedOver);
    EXPECT_EQ(oven->CanClick(), !c.handedOver);
    EXPECT_EQ(Window(), c.handedOver ? "empty" : "normal");
    if (c.handedOver) {
        const auto lying = board->GetBigPancakes();
        ASSERT_EQ(lying.size(), 1u);
        EXPECT_TRUE(lying[0]->GetNode()->ActiveSelf());
        // StartAt was given no automatic level, so IsAuto is false in the table here and the cut
        // comes from level 3 itself.
        EXPECT_EQ(lying[0]->pancakeNum, 4) << "board level 3 cuts by itself";
        EXPECT_EQ(Cut(lying[0]), "cross");
    } else {
        DragTo({-4, 0}, {4, 4});
        EXPECT_FALSE(oven->HaveBigPancake());
        EXPECT_TRUE(oven->CanAdd(kDough));
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, PancakeHandOverTest,
                         ::testing::Values(HandOverCase{false, 0, true}, HandOverCase{false, 2, false},
                                           HandOverCase{true, 0, false}));

// autoLevel is the level whose entry has IsAuto set; the board cuts by itself only if that is its
// own level and the day is running.
struct AutoCase {
    int boardLevel, autoLevel;
    bool dayRunning, cuts;
};
class PancakeBoardAutoTest : public PancakeTest, public ::testing::WithParamInterface<AutoCase> {};

// The board's own step, on a table whose level 1 or 2 sets IsAuto: a big
// pancake lying on it is cut both ways with its four pieces, once.
TEST_P(PancakeBoardAutoTest, ABoardWhoseLevelIsAutomaticCutsWhatLiesOnIt) {
    const AutoCase c = GetParam();
    StartAt(1, c.boardLevel, c.autoLevel);
    // Set before the pancake is laid down, so no frame passes with the pancake on the board and
    // the wrong day state.
    Chaatara::Game::SetKitchenDayRunning(c.dayRunning);
    BigPancake* big = OnBoard();
    Frames(2);
    EXPECT_EQ(big->IsCompleteSlide(), c.cuts);
    EXPECT_EQ(Cut(big), c.cuts ? "cross" : "full");
    EXPECT_EQ(big->pancakeNum, c.cuts ? 4 : 0);
    if (!c.cuts) return;
    // Taking one piece leaves 3. If the board cut again on its next step, the count would be back
    // at 4 after these frames.
    DragTo({-1, 0}, {4, 0});
    Frames(3);
    EXPECT_EQ(big->pancakeNum, 3) << "a taken piece is not made again";
}

// The third case fails to cut because the day is not running, the last because IsAuto sits on
// level 2 while the board is at level 1.
INSTANTIATE_TEST_SUITE_P(Levels, PancakeBoardAutoTest,
                         ::testing::Values(AutoCase{1, 1, true, true}, AutoCase{2, 2, true, true},
                                           AutoCase{1, 1, false, false}, AutoCase{1, 2, true, false}));

}  // namespace
