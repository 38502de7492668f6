#pragma once
#include <algorithm>
// A headless cooking scene for the kitchen's tests: small ingredient,
// equipment and container tables, a camera at the origin (100 reference
// pixels a unit, the screen centre on the origin), ingredient templates
// built in code, the kitchen's managers, and fingers driven through the
// engine's input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../manage/ManageTestSupport.h"
#include "engine/assets/NodeDocument.h"
#include "engine/assets/NodeTemplate.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/PrefabPool.h"
#include "framework/TimerManager.h"
#include "game/GameRegistration.h"
#include "game/cooking/ContainerManager.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientManager.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/KitchenDay.h"
#include "game/cooking/Rice.h"
#include "game/cooking/TouchController.h"

namespace kitchentest {

using Chaatara::Game::IngredientIDMap;
using engine::Node;
using engine::Vec2;

inline std::string IngredientRow(int id, bool isFood, int level, const std::vector<int>& prices) {
    std::string levels;
    for (size_t i = 0; i < prices.size(); ++i)
        levels += (i ? "," : "") + std::string(R"({"Level": )") + std::to_string(i + 1) +
                  R"(, "UnlockConsume": 0, "Price": )" + std::to_string(prices[i]) + R"(, "SpritePath": ""})";
    return R"({"Id": )" + std::to_string(id) + R"(, "IsFood": )" + (isFood ? "true" : "false") +
           R"(, "PrefabPath": "P)" + std::to_string(id) + R"(", "level": )" + std::to_string(level) +
           R"(, "Levels": [)" + levels + "]}";
}

// One level entry per capacity: ProduceCD 1 s, PlaceCapacity 2.
inline std::string EquipmentRow(int id, const std::vector<int>& inputs, int output, int level,
                                const std::vector<int>& capacities, bool autoTop = false) {
    std::string in, levels;
    for (size_t i = 0; i < inputs.size(); ++i) in += (i ? "," : "") + std::to_string(inputs[i]);
    for (size_t i = 0; i < capacities.size(); ++i) {
        const bool isAuto = autoTop && i + 1 == capacities.size();
        levels += (i ? "," : "") + std::string(R"({"Level": )") + std::to_string(i + 1) +
                  R"(, "UnlockConsume": 0, "ProduceCD": )" + std::to_string(i + 1) +
                  R"(, "DestroyCD": 0, "Capacity": )" + std::to_string(capacities[i]) +
                  R"(, "PlaceCapacity": )" + std::to_string(i + 1) + R"(, "IsAuto": )" +
                  (isAuto ? "true" : "false") + R"(, "SpritePath": "eq_)" + std::to_string(id) + "_" +
                  std::to_string(i + 1) + R"("})";
    }
    return R"({"id": )" + std::to_string(id) + R"(, "name": "k", "inputIds": [)" + in + R"(], "outputId": )" +
           std::to_string(output) + R"(, "level": )" + std::to_string(level) + R"(, "levels": [)" + levels +
           "]}";
}

class KitchenFixture : public managetest::ManageFixture {
public:
    KitchenFixture() {
        Chaatara::RegisterGameTypes(engine::TypeRegistry::Global());
        engine::InstallNodeDocumentLoaders();
        tables["game_tbingredient"] = managetest::Rows({
            IngredientRow(IngredientIDMap::RawRice, false, 1, {1}),
            IngredientRow(IngredientIDMap::Rice, true, 1, {5, 7}),
            IngredientRow(IngredientIDMap::Masala, false, 1, {3}),
            IngredientRow(IngredientIDMap::Yoghurt, false, 1, {2}),
            IngredientRow(IngredientIDMap::Pancake, true, 1, {4}),
            IngredientRow(IngredientIDMap::VegetableCurry, true, 1, {10}),
            IngredientRow(IngredientIDMap::MeatCurry, true, 0, {12, 15}),
            IngredientRow(IngredientIDMap::CrispBall, true, 1, {1}),
        });
        // The cooker: capacity 5 at level 1, 2 at level 2, automatic at 3.
        // Tea and masala: three levels from level 1.
        tables["game_tbequipment"] = managetest::Rows({
            EquipmentRow(1011, {IngredientIDMap::RawRice}, IngredientIDMap::Rice, 1, {5, 2, 5}, true),
            EquipmentRow(1006, {IngredientIDMap::Yoghurt}, IngredientIDMap::Rice, 1, {1, 2, 3}),
            EquipmentRow(1002, {}, IngredientIDMap::Masala, 1, {1, 2, 3}),
        });
        // The tray takes rice, pancake, both curries and yoghurt; rice and
        // pancake exclude one another.
        tables["game_tbcontainer"] =
            R"([{"Id": 1, "CanReceiveIngredientIds": [100004, 100007, 100101, 100102, 100001],
            "UniqueIngredientIds": [100004, 100007]}])";
    }
    ~KitchenFixture() {
        Chaatara::Game::SetKitchenDayRunning(std::nullopt);
        for (const auto& name : poolNames)
            if (auto pool = Orlenta::PrefabPool::Get(name)) pool->Destroy();
        for (Node* n : prefabs) engine::Destroy(n);
        Chaatara::Game::IngredientManager::Instance()->Dispose();
        Chaatara::Game::ContainerManager::Instance()->Dispose();
    }

    // Tables, save, a scene with a camera, the kitchen's managers and one
    // template per ingredient (a unit box; rice as Rice, the others as
    // DragIngredient).
    void StartKitchen(const std::function<void(::GameData&)>& beforeInit = {}) {
        Start(beforeInit);
        Chaatara::Game::IngredientManager::Instance()->Dispose();
        Chaatara::Game::ContainerManager::Instance()->Dispose();
        scene = eng->Scenes().CreateScene("Kitchen");
        eng->Scenes().SetActiveScene(scene);
        Node* cam = Node::Create("Camera");
        cam->AddComponent<engine::Camera>();
        controller = Node::Create("Touch")->AddComponent<Chaatara::Game::TouchController>();
        pools = Node::Create("Pools")->AddComponent<Chaatara::Game::IngredientPoolManager>();
        equipment = Node::Create("Equipment")->AddComponent<Chaatara::Game::EquipmentManager>();
        for (int id : {IngredientIDMap::RawRice, IngredientIDMap::Rice, IngredientIDMap::Masala,
                       IngredientIDMap::Yoghurt, IngredientIDMap::Pancake, IngredientIDMap::VegetableCurry,
                       IngredientIDMap::MeatCurry, IngredientIDMap::CrispBall})
            MakeTemplate(id);
        Chaatara::Game::SetKitchenDayRunning(true);
        Frames(1);
        lines.clear();
    }

    // The pool of ingredient `id` made from a template carrying a T (any
    // pool of that id made before is replaced).
    template <class T>
    void UseTemplate(int id) {
        const std::string name = Chaatara::Game::IngredientPoolManager::PoolName(id);
        if (auto old = Orlenta::PrefabPool::Get(name)) old->Destroy();
        Node* prefab = Node::Create("P" + std::to_string(id));
        prefab->SetActive(false);
        prefab->AddComponent<T>()->id = id;
        prefab->AddComponent<engine::BoxCollider>()->size = {1, 1};
        prefab->AddComponent<engine::SpriteRenderer>();
        prefabs.push_back(prefab);
        Orlenta::PrefabPool::Create(prefab, name);
        if (std::find(poolNames.begin(), poolNames.end(), name) == poolNames.end()) poolNames.push_back(name);
    }

    void MakeTemplate(int id) {
        if (id == IngredientIDMap::Rice)
            UseTemplate<Chaatara::Game::Rice>(id);
        else
            UseTemplate<Chaatara::Game::DragIngredient>(id);
    }

    // A node with a box collider of `size` units at world `at`.
    static Node* Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetPosition({at.x, at.y, 0});
        n->AddComponent<engine::BoxCollider>()->size = size;
        return n;
    }
    // The screen point (reference pixels) of a world point.
    static Vec2 Screen(Vec2 world) {
        const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->RunFrame();
    }
    void Down(int finger, Vec2 world) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Began, Screen(world).x, Screen(world).y);
    }
    void Move(int finger, Vec2 world) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, Screen(world).x, Screen(world).y);
    }
    void Up(int finger, Vec2 world) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, Screen(world).x, Screen(world).y);
    }
    // Down at `from`, one move to `to` a frame later, up at `to` a frame later.
    void DragTo(Vec2 from, Vec2 to, int finger = 0) {
        Down(finger, from);
        Frames(1);
        Move(finger, to);
        Frames(1);
        Up(finger, to);
        Frames(1);
    }
    // A swipe from `at` by `by` world units over 12 frames.
    void Swipe(Vec2 at, Vec2 by, int finger = 0) {
        Down(finger, at);
        Frames(1);
        for (int i = 1; i <= 12; ++i) {
            Move(finger, at + by * (i / 12.0f));
            Frames(1);
        }
        Up(finger, at + by);
        Frames(1);
    }
    void Tap(Vec2 at, int finger = 0) {
        Down(finger, at);
        Frames(1);
        Up(finger, at);
        Frames(1);
    }

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.type == engine::LogType::Error) out.push_back(l.text);
        return out;
    }

    engine::Scene* scene = nullptr;
    Chaatara::Game::TouchController* controller = nullptr;
    Chaatara::Game::IngredientPoolManager* pools = nullptr;
    Chaatara::Game::EquipmentManager* equipment = nullptr;
    std::vector<Node*> prefabs;
    std::vector<std::string> poolNames;
};

}  // namespace kitchentest
