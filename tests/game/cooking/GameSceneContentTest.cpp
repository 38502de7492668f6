// The shipped cooking scene and customer templates, read as the game reads
// them: every order the tables can make fits a customer's bubble, every
// animation a customer is asked for exists, every piece of equipment has a
// station, and what a thumb must touch is large enough and on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/NodeDocument.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AppInfo.h"
#include "engine/render/Puppet.h"
#include "engine/render/PuppetData.h"
#include "engine/render/SortingLayers.h"
#include "framework/AAPath.h"
#include "game/GameRegistration.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/Equipment.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/FoodSlot.h"

namespace {

using Chaatara::Game::Customer;
using Chaatara::Game::FoodSlot;
using engine::Node;

constexpr float kPixelsPerUnit = 100.0f;
constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;  // the camera's view in units

nlohmann::json Table(const std::string& name) {
    std::ifstream in(std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Table/" + name + ".json");
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str(), nullptr, false);
}

struct GameSceneContentTest : ::testing::Test {
    static engine::EngineConfig Config() {
        engine::EngineConfig c;
        c.headless = true;
        c.fixedFrameSeconds = 1.0 / 60.0;
        return c;
    }
    GameSceneContentTest() : engine(Config()) {
        Chaatara::RegisterGameTypes(engine::TypeRegistry::Global());
        engine::AppInfo::SetAssetRoot(std::string(CHAATARA_BIN_DIR) + "/Assets");
    }
    // The document's nodes, built with their fields and references but none
    // of their hooks run.
    Node* Build(const std::string& address) {
        std::string error;
        auto doc = engine::NodeDocument::Load(address, &error);
        EXPECT_TRUE(doc) << error;
        if (!doc) return nullptr;
        auto roots = doc->Build(&scene, nullptr, false, &error);
        EXPECT_FALSE(roots.empty()) << error;
        return roots.empty() ? nullptr : roots.front();
    }
    engine::Engine engine;
    engine::Scene scene{"ContentCheck"};
};

// The slots a bubble offers, as Customer fills them: for each dish of the
// order in turn, each serving goes to the first slot that accepts the dish
// and is not full. Returns the servings left without a picture.
int ServingsWithoutPicture(const std::vector<FoodSlot*>& slots,
                           const std::vector<std::pair<int, int>>& order) {
    std::vector<int> used(slots.size(), 0);
    int missing = 0;
    for (auto [dish, servings] : order)
        for (int n = 0; n < servings; ++n) {
            bool placed = false;
            for (size_t i = 0; i < slots.size() && !placed; ++i) {
                const int capacity =
                    std::min<int>(slots[i]->MaxCount, static_cast<int>(slots[i]->Images.size()));
                if (slots[i]->IsContainFoodId(dish) && used[i] < capacity) {
                    ++used[i];
                    placed = true;
                }
            }
            if (!placed) ++missing;
        }
    return missing;
}

// Every order the dish rules allow: one curry serving, then up to two other
// dishes of one or two servings each, with at most two crisp-ball servings.
std::vector<std::vector<std::pair<int, int>>> EveryOrder() {
    const int snacks[] = {1004, 1005, 1006, 1007};
    std::vector<std::vector<std::pair<int, int>>> out;
    for (int curry : {1001, 1002, 1003}) {
        out.push_back({{curry, 1}});
        for (int a = 0; a < 4; ++a)
            for (int na = 1; na <= 2; ++na) {
                out.push_back({{curry, 1}, {snacks[a], na}});
                for (int b = a + 1; b < 4; ++b)
                    for (int nb = 1; nb <= 2; ++nb) {
                        const bool bothCrisp = snacks[a] <= 1005 && snacks[b] <= 1005;
                        if (bothCrisp && na + nb > 2) continue;
                        out.push_back({{curry, 1}, {snacks[a], na}, {snacks[b], nb}});
                    }
            }
    }
    return out;
}

TEST_F(GameSceneContentTest, EveryCustomerKindShowsEveryOrderAndPlaysEveryAnimationItIsAskedFor) {
    const auto kinds = Table("game_tbcustomerinfo");
    ASSERT_TRUE(kinds.is_array());
    ASSERT_FALSE(kinds.empty());
    const auto orders = EveryOrder();
    for (const auto& row : kinds) {
        const std::string name = row["Name"].get<std::string>();
        SCOPED_TRACE(name);
        auto address = Orlenta::AAPathPrefix::CustomerTemplate(name);
        ASSERT_TRUE(address);
        Node* root = Build(*address);
        ASSERT_NE(root, nullptr);
        auto* customer = root->GetComponent<Customer>();
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->id, row["Id"].get<int>());
        EXPECT_EQ(customer->fillSprArray.size(), 3u) << "happy, normal, and sad or angry";
        ASSERT_TRUE(customer->canvas.Get());
        EXPECT_FALSE(customer->canvas->receivesPointer) << "a bubble must not take the kitchen's touches";
        ASSERT_TRUE(root->GetComponent<engine::BoxCollider>()) << "dishes are dropped on the figure";

        std::vector<FoodSlot*> slots;
        for (const auto& ref : customer->foodSlots) {
            ASSERT_TRUE(ref.Get());
            slots.push_back(ref.Get());
        }
        // Both orders of the dishes: the order's map may list them either way.
        for (auto order : orders) {
            EXPECT_EQ(ServingsWithoutPicture(slots, order), 0) << "order starting with " << order[0].first;
            std::reverse(order.begin(), order.end());
            EXPECT_EQ(ServingsWithoutPicture(slots, order), 0)
                << "reversed order starting with " << order[0].first;
        }

        ASSERT_TRUE(customer->skeletonAnim.Get());
        std::string error;
        auto rig = engine::PuppetData::Shared(customer->skeletonAnim->dataAddress, &error);
        ASSERT_TRUE(rig) << error;
        EXPECT_TRUE(rig->MissingSprites().empty()) << rig->MissingSprites().front();
        std::set<std::string> wanted{"Walk", "Normal1"};
        for (const char* list : {"HappyAnims", "NormalAnims", "SadAnims", "AngryAnims"})
            for (const auto& anim : row[list]) wanted.insert(anim.get<std::string>());
        for (const auto& anim : wanted) EXPECT_TRUE(rig->FindAnimation(anim)) << anim;
    }
}

TEST_F(GameSceneContentTest, TheKitchenPlacesEveryStationTheSpotsAndWhatAThumbTouches) {
    Node* kitchen = nullptr;
    Node* customersRoot = nullptr;
    Node* managers = nullptr;
    {
        std::string error;
        auto doc = engine::NodeDocument::Load("Assets/GameRes/Scenes/Game.scene", &error);
        ASSERT_TRUE(doc) << error;
        ASSERT_FALSE(doc->Build(&scene, nullptr, false, &error).empty()) << error;
        kitchen = scene.FindNode("Kitchen");
        customersRoot = scene.FindNode("Customers");
        managers = scene.FindNode("EquipmentManager");
    }
    ASSERT_TRUE(kitchen && customersRoot && managers);

    // A station for each piece of equipment, and the manager's list names
    // each station with the id of the equipment on it.
    const auto equipment = Table("game_tbequipment");
    ASSERT_TRUE(equipment.is_array());
    Node* stations = scene.FindNode("Kitchen/Stations");
    ASSERT_NE(stations, nullptr);
    EXPECT_EQ(stations->ChildCount(), equipment.size());
    auto* manager = managers->GetComponent<Chaatara::Game::EquipmentManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->equipmentList.empty());
    for (const auto& item : manager->equipmentList) {
        ASSERT_TRUE(item.equipment.Get()) << item.Id;
        EXPECT_EQ(item.equipment->GetNode()->Parent(), stations) << item.Id;
        EXPECT_EQ(item.equipment->equipmentId, item.Id);
    }

    // Three spots about 360 px apart along the counter, customers come from off the screen.
    auto* customers = scene.FindComponent<Chaatara::Game::CustomerManager>(true);
    ASSERT_NE(customers, nullptr);
    ASSERT_EQ(customers->customerPosList.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        const float gap = std::fabs(customers->customerPosList[i]->Position().x -
                                    customers->customerPosList[i - 1]->Position().x) *
                          kPixelsPerUnit;
        EXPECT_GE(gap, 300.0f);
        EXPECT_LE(gap, 420.0f);
    }
    ASSERT_TRUE(customers->bornTrans.Get());
    EXPECT_GT(std::fabs(customers->bornTrans->Position().x), kHalfWidth + 1.5f);

    // Touch targets of at least 144 px, wholly on the screen.
    for (const char* path : {"Kitchen/Stations/RiceCooker", "Kitchen/Storages/RawRice",
                             "Kitchen/TrayPlace/Tray", "Kitchen/Bin"}) {
        SCOPED_TRACE(path);
        Node* n = scene.FindNode(path);
        ASSERT_NE(n, nullptr);
        auto* box = n->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const auto world = box->GetWorldBox();
        EXPECT_GE(world.half.x * 2 * kPixelsPerUnit, 144.0f);
        EXPECT_GE(world.half.y * 2 * kPixelsPerUnit, 144.0f);
        EXPECT_LE(std::fabs(world.center.x) + world.half.x, kHalfWidth);
        EXPECT_LE(std::fabs(world.center.y) + world.half.y, kHalfHeight);
    }
}

TEST_F(GameSceneContentTest, ADraggedDishIsDrawnAboveTheCustomersAndTheCounterHidesTheirLegs) {
    ASSERT_TRUE(engine::SortingLayers::LoadAsset());
    using engine::SortingLayers;
    for (const char* customer : {"CustomerEnter", "CustomerLeave"}) {
        EXPECT_GT(SortingLayers::IndexOf("Drag"), SortingLayers::IndexOf(customer)) << customer;
        EXPECT_GT(SortingLayers::IndexOf("Kitchen"), SortingLayers::IndexOf(customer)) << customer;
    }
    EXPECT_GT(SortingLayers::IndexOf("Drag"), SortingLayers::IndexOf("Food"));
    EXPECT_GT(SortingLayers::IndexOf("Food"), SortingLayers::IndexOf("Equipment"));
}

}  // namespace
