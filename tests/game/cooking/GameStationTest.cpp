// The shipped rice-cooker station, raw-rice crate, tray and bin templates,
// placed where the cooking scene places them and played with fingers: the
// colliders, pictures and references of the content drive the kitchen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KitchenTestSupport.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/ElectricCookerEquipment.h"
#include "game/cooking/GarbageCan.h"
#include "game/cooking/Storage.h"
#include "game/cooking/Tray.h"

namespace {

using Chaatara::Game::ElectricCookerEquipment;
using engine::Node;
using engine::Vec2;
using kitchentest::IngredientIDMap;

constexpr const char* kScene = "Assets/GameRes/Scenes/Game.scene";
constexpr const char* kPrefabs = "Assets/GameRes/Prefabs/Game/";

class GameStationTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    void SetUp() override {
        StartKitchen();
        // Where the scene puts each piece, read from the scene document.
        engine::Scene layout("Layout");
        std::string error;
        auto doc = engine::NodeDocument::Load(kScene, &error);
        ASSERT_TRUE(doc) << error;
        // Built without running hooks, because this scene only supplies positions and scales. It
        // is local to SetUp, so values are copied out of it and no pointer to its nodes may be
        // kept.
        ASSERT_FALSE(doc->Build(&layout, nullptr, false, &error).empty()) << error;

        Node* c = Place(std::string(kPrefabs) + "Station/RiceCooker.prefab",
                        layout.FindNode("Kitchen/Stations/RiceCooker"));
        ASSERT_NE(c, nullptr);
        cooker = c->GetComponent<ElectricCookerEquipment>();
        ASSERT_NE(cooker, nullptr);
        crate = Place(std::string(kPrefabs) + "Storage/RawRice.prefab",
                      layout.FindNode("Kitchen/Storages/RawRice"));
        ASSERT_NE(crate, nullptr);
        // The scene points the crate at the cooker.
        crate->GetComponent<Chaatara::Game::ClickStorage>()->targetList.emplace_back(c);
        Node* from = layout.FindNode("Kitchen/TrayPlace");
        ASSERT_NE(from, nullptr);
        // The place is rebuilt as a bare node with the scene's position and scale, and the tray
        // becomes its child. A tray that has gone home therefore has this parent and a local
        // position of zero.
        trayPlace = Node::Create("TrayPlace");
        trayPlace->SetPosition(from->Position());
        trayPlace->SetLocalScale(from->LocalScale());
        Node* t = Place(std::string(kPrefabs) + "Tray.prefab", nullptr, trayPlace);
        ASSERT_NE(t, nullptr);
        tray = t->GetComponent<Chaatara::Game::Tray>();
        bin = Place(std::string(kPrefabs) + "GarbageCan.prefab", layout.FindNode("Kitchen/Bin"));
        ASSERT_NE(bin, nullptr);
        // Only the fixture's container kind exists here.
        tray->id = 1;
        // The cooker must be on the list before Init, which loads the values of its level, such as
        // the work time the test waits for. The frames after it let the pieces settle before the
        // first touch.
        equipment->equipmentList.push_back({1011, cooker});
        equipment->Init();
        Frames(2);
    }

    // The template built active under `parent` (or a root), where `like` stands.
    Node* Place(const std::string& address, const Node* like, Node* parent = nullptr) {
        std::string error;
        auto doc = engine::NodeDocument::Load(address, &error);
        // ASSERT macros need a void function, so failures are recorded with EXPECT and null is
        // returned; the callers assert on the result.
        EXPECT_TRUE(doc) << error;
        if (!doc) return nullptr;
        auto roots = doc->Build(scene, parent, true, &error);
        EXPECT_EQ(roots.size(), 1u) << error;
        if (roots.empty()) return nullptr;
        // With no node to copy from, the template keeps its own transform, which the tray relies
        // on to sit relative to its parent.
        if (like) {
            roots[0]->SetPosition(like->Position());
            roots[0]->SetLocalScale(like->LocalScale());
        }
        return roots[0];
    }
    // Fingers are aimed at the collider, not at the node's origin, since the two may differ. The
    // node itself must carry the box.
    static Vec2 Centre(const Node* n) { return n->GetComponent<engine::BoxCollider>()->GetWorldBox().center; }
    // Asks for visibility through all parents, so a picture that is on under a hidden parent
    // counts as hidden. The path starts at the cooker's node and must exist.
    bool Active(const char* path) const { return cooker->GetNode()->Find(path)->ActiveInHierarchy(); }
    bool TrayHolds(int id) const {
        const auto& ids = tray->receiveIngredientIds;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // The tests use these pointers unchecked: a failed ASSERT in SetUp keeps the test body from
    // running.
    ElectricCookerEquipment* cooker = nullptr;
    Node* crate = nullptr;
    Node* trayPlace = nullptr;
    Chaatara::Game::Tray* tray = nullptr;
    Node* bin = nullptr;
};

TEST_F(GameStationTest, RawRiceCookedPortionsOnTheTrayAndTheTrayThrownInTheBin) {
    const Vec2 pot = Centre(cooker->GetNode());
    EXPECT_TRUE(Active("Lid/Open"));
    EXPECT_FALSE(Active("Lid/Shut"));
    EXPECT_FALSE(Active("Steam"));

    Tap(Centre(crate));
    EXPECT_TRUE(cooker->haveRawRice);
    EXPECT_TRUE(Active("Rice3")) << "the pot filled with raw rice";

    // The swipe starts the cooking. The ASSERT matters because the wait below would prove nothing
    // if the cooker were idle. While it works the lid is shut and the rice picture is off,
    // although the pot is full.
    Swipe(pot, {0, -2});
    ASSERT_TRUE(cooker->IsBusy());
    EXPECT_TRUE(Active("Lid/Shut"));
    EXPECT_FALSE(Active("Lid/Open"));
    EXPECT_FALSE(Active("Rice3"));
    // Work time in seconds becomes frames at 60 a second, with 5 spare so that rounding cannot end
    // the wait too early: a work time of 1 gives 65 frames.
    Frames(static_cast<int>(cooker->workTime * 60) + 5);
    ASSERT_EQ(cooker->outputNum, 3);
    EXPECT_TRUE(Active("Lid/Open"));
    EXPECT_TRUE(Active("Rice3"));
    EXPECT_TRUE(Active("Steam"));

    // A portion onto the tray: the tray shows rice.
    DragTo(pot, Centre(tray->GetNode()));
    EXPECT_TRUE(TrayHolds(IngredientIDMap::Rice));
    EXPECT_TRUE(tray->GetNode()->Find("Rice")->ActiveSelf());
    // One of the three portions has left, and the pot's picture follows the count from Rice3 to
    // Rice2.
    EXPECT_EQ(cooker->outputNum, 2);
    EXPECT_TRUE(Active("Rice2"));

    // A portion dropped on the empty street goes back into the pot.
    DragTo(pot, {-4, 5});
    // Nothing at that point takes the portion, so the count returns to 2; a portion lost on the
    // way would leave 1.
    EXPECT_EQ(cooker->outputNum, 2);

    // The tray on the bin: empty, and back on its place.
    DragTo(Centre(tray->GetNode()), Centre(bin));
    // The bin takes the contents, not the tray: the ids and the rice picture go, while the tray
    // itself returns to its parent. The position is compared with a small tolerance because it is
    // a float result.
    EXPECT_TRUE(tray->receiveIngredientIds.empty());
    EXPECT_FALSE(tray->GetNode()->Find("Rice")->ActiveSelf());
    EXPECT_EQ(tray->GetNode()->Parent(), trayPlace);
    EXPECT_NEAR(tray->GetNode()->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(tray->GetNode()->LocalPosition().y, 0, 1e-4);
}

TEST_F(GameStationTest, TheBinsLidOpensWhileSomethingHoversOverIt) {
    Node* shut = bin->Find("LidShut");
    Node* open = bin->Find("LidOpen");
    EXPECT_TRUE(shut->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    // Taken before the drag, because the tray follows the finger and its centre would no longer
    // mark the start.
    const Vec2 from = Centre(tray->GetNode());
    Down(0, from);
    Frames(1);
    // The finger stays down over the bin, so the lid reacts to hovering alone and nothing is
    // thrown away. The frames after each move give the drag and the lid time to follow.
    Move(0, Centre(bin));
    Frames(3);
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(shut->ActiveSelf());
    // Leaving the bin shuts the lid while the tray is still held; the release comes only
    // afterwards, back at the start, so the drag ends within the test.
    Move(0, from);
    Frames(3);
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_TRUE(shut->ActiveSelf());
    Up(0, from);
    Frames(1);
}

}  // namespace
