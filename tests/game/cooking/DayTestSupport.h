#pragma once
// A headless working day: small dish, day and stage tables, kitchen answers
// (prices, levels, locks) set by the test, a scene with the customer
// manager, its three spots and the pool, customers built in code, and dishes
// that can be dropped on them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../manage/ManageTestSupport.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/GameRegistration.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/CustomerPoolManager.h"
#include "game/cooking/DayInfoManager.h"
#include "game/cooking/FoodManager.h"
#include "game/cooking/FoodSlot.h"
#include "game/cooking/GameController.h"
#include "game/cooking/GameProgressManager.h"
#include "game/cooking/KitchenLevels.h"
#include "game/cooking/OrderManager.h"

namespace daytest {

using namespace Chaatara::Game;
using engine::Node;

// Kitchen answers held in maps; unlocked means level 1 or more.
class FakeKitchen : public KitchenLevels {
public:
    std::map<int32_t, int32_t> prices, ingredientLevels, equipmentLevels;
    int32_t IngredientPrice(int32_t id) const override { return Get(prices, id); }
    int32_t IngredientLevel(int32_t id) const override { return Get(ingredientLevels, id); }
    bool IsIngredientUnlock(int32_t id) const override { return Get(ingredientLevels, id) >= 1; }
    int32_t EquipmentLevel(int32_t id) const override { return Get(equipmentLevels, id); }
    bool IsEquipmentUnlock(int32_t id) const override { return Get(equipmentLevels, id) >= 1; }

private:
    static int32_t Get(const std::map<int32_t, int32_t>& m, int32_t id) {
        auto it = m.find(id);
        return it == m.end() ? 0 : it->second;
    }
};

// A dish a finger could drop: its id, its price and whether it was taken.
class TestDish : public engine::Component, public IFood, public ICalPrice, public ICanSell {
public:
    int32_t foodId = 0;
    int32_t price = 0;
    int received = 0;
    int32_t GetFoodId() override { return foodId; }
    void OnReceived() override { ++received; }
    int32_t CalculatePrice() override { return price; }
    bool CanSell() override { return true; }
};

// One dish row: its ingredient, the equipment that gates it, chances by level.
inline std::string FoodRow(int id, const std::vector<int>& ingredients, int equipment,
                           const std::string& chances, const std::string& pictures = R"(["p1", "p2"])") {
    std::string ids;
    for (size_t i = 0; i < ingredients.size(); ++i) ids += (i ? "," : "") + std::to_string(ingredients[i]);
    return R"({"Id": )" + std::to_string(id) + R"(, "MainIngredientIds": [], "IngredientIds": [)" + ids +
           R"(], "EquipmentId": )" + std::to_string(equipment) + R"(, "IngredientId": 0, "ShowImgId": )" +
           std::to_string(equipment) + R"(, "ProbabilityMap": )" + chances + R"(, "FoodImgPath": )" +
           pictures + "}";
}

// Dishes 1001..1007 made of ingredients 101..107 (1003 of 101 and 102),
// gated by equipment 1003 (vegetable saucepan), 1005 (meat saucepan), 1012
// (crisp balls), 1006 (tea) and 1008 (barbecue).
inline std::string DefaultFoods() {
    const std::string always = "[[1, 1.0], [2, 1.0], [3, 1.0]]";
    return managetest::Rows({
        FoodRow(1001, {101}, 1003, always),
        FoodRow(1002, {102}, 1005, always),
        FoodRow(1003, {101, 102}, 1005, always),
        FoodRow(1004, {104}, 1012, always),
        FoodRow(1005, {105}, 1012, always),
        FoodRow(1006, {106}, 1006, always),
        FoodRow(1007, {107}, 1008, always),
    });
}

class DayFixture : public managetest::ManageFixture {
public:
    DayFixture() {
        Chaatara::RegisterGameTypes(engine::TypeRegistry::Global());
        tables["game_tbfood"] = DefaultFoods();
        tables["game_tbdayinfo"] = R"([{"Day": 1, "LimitTime": 90}, {"Day": 2, "LimitTime": 120}])";
        tables["game_tbgameprogress"] =
            R"([{"Id": 1, "EquipmentProgress": 0, "Interval": 8, "MinWaitTime": 20, "MaxWaitTime": 20}])";
        tables["game_tbcustomerinfo"] = R"([{"Id": 1, "Name": "NPC1", "HappyAnims": ["Happy1"],
             "NormalAnims": ["Normal1"], "SadAnims": ["Sad1"], "AngryAnims": ["Angry1"]}])";
        KitchenLevels::Replace(&kitchen);
        // Only the vegetable saucepan: every order is one vegetable curry.
        kitchen.equipmentLevels = {{1003, 1}};
        kitchen.prices = {{101, 30}, {102, 40}, {104, 8}, {105, 9}, {106, 12}, {107, 20}};
    }
    ~DayFixture() {
        KitchenLevels::Replace(nullptr);
        engine::Time::SetTimeScale(1.0f);
        OrderManager::Instance()->Dispose();
        FoodManager::Instance()->Dispose();
        DayInfoManager::Instance()->Dispose();
        GameProgressManager::Instance()->Dispose();
    }

    // Tables, save and the plain managers of the day.
    void StartDay() {
        Start();
        RecordManager::Instance()->Init();
        scene = eng->Scenes().CreateScene("Game");
        eng->Scenes().SetActiveScene(scene);
        GameProgressManager::Instance()->Init();
        DayInfoManager::Instance()->Init();
        FoodManager::Instance()->Init();
        OrderManager::Instance()->Init();
        lines.clear();
    }

    // The customer manager with three spots at x 0, 2, 4 and the street at x -10.
    void MakeCounter(float maxWalkTime = 4, float walkDeltaTime = 1) {
        Node* pool = Node::Create("Pool");
        pool->AddComponent<CustomerPoolManager>();
        Node* n = Node::Create("Customers");
        n->SetActive(false);
        customers = n->AddComponent<CustomerManager>();
        for (int i = 0; i < 3; ++i) {
            Node* spot = Node::Create("Spot" + std::to_string(i), n);
            spot->SetPosition({static_cast<float>(2 * i), 0, 0});
            customers->customerPosList.push_back(engine::Ref<Node>(spot));
        }
        Node* born = Node::Create("Born", n);
        born->SetPosition({-10, 0, 0});
        customers->bornTrans = born;
        customers->maxWalkTime = maxWalkTime;
        customers->walkDeltaTime = walkDeltaTime;
        n->SetActive(true);
        customers->Init();
    }

    // A customer figure with a bubble of two slots: curries (two pictures)
    // and the rest (three pictures).
    Customer* MakeCustomer() {
        Node* n = Node::Create("Customer");
        n->SetActive(false);
        Customer* c = n->AddComponent<Customer>();
        c->id = 1;
        Node* bubble = Node::Create("Bubble", n);
        c->canvas = bubble->AddComponent<engine::Canvas>();
        c->canvas.Get()->mode = engine::CanvasMode::World;
        auto slot = [&](const std::string& name, std::vector<int32_t> ids, int count) {
            Node* s = Node::Create(name, bubble);
            FoodSlot* fs = s->AddComponent<FoodSlot>();
            fs->FoodIds = std::move(ids);
            fs->MaxCount = count;
            for (int i = 0; i < count; ++i) {
                Node* pic = Node::Create("Pic" + std::to_string(i), s);
                FoodImage* img = pic->AddComponent<FoodImage>();
                img->image = pic->AddComponent<engine::Image>();
                fs->Images.push_back(engine::Ref<FoodImage>(img));
            }
            c->foodSlots.push_back(engine::Ref<FoodSlot>(fs));
        };
        slot("Curry", {1001, 1002, 1003}, 2);
        slot("Snack", {1004, 1005, 1006, 1007}, 3);
        n->SetActive(true);
        return c;
    }

    Node* MakeDish(int32_t foodId, int32_t price) {
        Node* n = Node::Create("Dish" + std::to_string(foodId));
        TestDish* d = n->AddComponent<TestDish>();
        d->foodId = foodId;
        d->price = price;
        return n;
    }

    // Runs frames of 1/60 s until `seconds` of scaled time have passed.
    void RunFor(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) eng->RunFrame();
    }

    FakeKitchen kitchen;
    engine::Scene* scene = nullptr;
    CustomerManager* customers = nullptr;
};

}  // namespace daytest
