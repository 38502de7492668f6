#pragma once
// The tea pot and the masala grinder in the kitchen's test scene: their own
// rows (the pot holds 2 cups at level 1 and 3 above, 1 s a brew at level 1;
// the grinder is automatic at level 3), tea and masala templates of their
// own kinds, and the station pieces built in code.
#include <cmath>
#include <string>

#include "KitchenTestSupport.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/Masala.h"
#include "game/cooking/MasalaEquipment.h"
#include "game/cooking/MasalaTea.h"
#include "game/cooking/Rocker.h"
#include "game/cooking/TeaCupItem.h"
#include "game/cooking/TeaEquipment.h"
#include "game/cooking/TeaPlace.h"

namespace teatest {

using Chaatara::Game::IngredientIDMap;
using engine::Node;
using engine::Vec2;

class TeaFixture : public kitchentest::KitchenFixture {
public:
    static constexpr int kTeaPrice = 25;
    static constexpr int kMasalaPrice = 3;

    TeaFixture() {
        tables["game_tbingredient"] = managetest::Rows({
            kitchentest::IngredientRow(IngredientIDMap::Rice, true, 1, {5}),
            kitchentest::IngredientRow(IngredientIDMap::Masala, false, 1, {kMasalaPrice}),
            kitchentest::IngredientRow(IngredientIDMap::MasalaTea, true, 1, {kTeaPrice}),
            kitchentest::IngredientRow(IngredientIDMap::RawRice, false, 1, {1}),
        });
        tables["game_tbequipment"] = managetest::Rows({
            kitchentest::EquipmentRow(1006, {}, IngredientIDMap::MasalaTea, 1, {2, 3, 3}),
            kitchentest::EquipmentRow(1002, {}, IngredientIDMap::Masala, 1, {4, 4, 4}, true),
            kitchentest::EquipmentRow(1011, {IngredientIDMap::RawRice}, IngredientIDMap::Rice, 1, {3, 3, 3}),
        });
    }

    // The pot at (0, 2) with three cups in a row at y 0 (x -2, 0, 2) and the
    // tea place over them; the grinder at (-6, 0) with its crank's axle at
    // (-6, 3) and the handle 1 unit to its right.
    void StartAt(int teaLevel, int masalaLevel = 1) {
        StartKitchen([=](::GameData& save) {
            auto& levels = *save.mutable_managedata()->mutable_equipments();
            levels[1006].set_level(teaLevel);
            levels[1002].set_level(masalaLevel);
            levels[1011].set_level(1);
        });
        UseTemplate<Chaatara::Game::MasalaTea>(IngredientIDMap::MasalaTea);
        UseTemplate<Chaatara::Game::Masala>(IngredientIDMap::Masala);

        Node* p = Box("pot", {0, 2}, {2, 1.5f});
        pot = p->AddComponent<Chaatara::Game::TeaEquipment>();
        pot->equipmentId = 1006;
        for (int i = 0; i < 3; ++i) {
            Node* c = Node::Create("cup" + std::to_string(i));
            c->SetPosition({-2.0f + 2.0f * i, 0, 0});
            auto* cup = c->AddComponent<Chaatara::Game::TeaCupItem>();
            Node* l = Node::Create("light", c);
            auto* sw = l->AddComponent<Orlenta::SwitchItem>();
            sw->on = Node::Create("on", l);
            sw->off = Node::Create("off", l);
            cup->lightItem = sw;
            const char* looks[] = {"empty", "busy", "full", "leave"};
            Orlenta::VisibleStyle* styles[] = {&cup->emptyStyle, &cup->busyStyle, &cup->fullStyle,
                                               &cup->leaveStyle};
            std::vector<Node*> lookNodes;
            for (const char* name : looks) lookNodes.push_back(Node::Create(name, c));
            for (int s = 0; s < 4; ++s)
                for (int n = 0; n < 4; ++n) styles[s]->items.push_back({lookNodes[n], n == s});
            pot->cups.emplace_back(cup);
        }
        Node* tp = Box("teaPlace", {0, 0}, {6, 1});
        place = tp->AddComponent<Chaatara::Game::TeaPlace>();
        place->teaGenTrans = Node::Create("gen", tp);
        place->teaEquip = pot;

        Node* g = Box("grinder", {-6, 0}, {2, 2});
        grinder = g->AddComponent<Chaatara::Game::MasalaEquipment>();
        grinder->equipmentId = 1002;
        for (int i = 0; i < 4; ++i)
            grinder->masalaList.emplace_back(Node::Create("fill" + std::to_string(i), g));
        Node* axle = Box("crank", {-6, 3}, {2, 2});
        crank = axle->AddComponent<Chaatara::Game::Rocker>();
        Node* handle = Node::Create("handle", axle);
        handle->SetLocalPosition({1, 0, 0});
        crank->topTrans = handle;
        crank->masalaEquip = grinder;
        grinder->rocker = crank;

        equipment->equipmentList.push_back({1006, pot});
        equipment->equipmentList.push_back({1002, grinder});
        equipment->Init();
        Frames(1);
        lines.clear();
    }

    std::string Cups() const {
        std::string out;
        for (auto& ref : pot->cups) {
            auto* cup = ref.Get();
            if (!cup->GetNode()->ActiveSelf()) continue;
            out += Chaatara::Game::TeaCupStateName(cup->GetState());
            if (cup->haveMasala) out += "+m";
            out += ' ';
        }
        return out;
    }
    void Brew() {
        Tap({0, 2});
        Frames(static_cast<int>(pot->workTime * 60) + 5);
    }
    // Fill pictures shown, as 0/1 per picture.
    std::string Fill() const {
        std::string out;
        for (auto& ref : grinder->masalaList) out += ref->ActiveSelf() ? '1' : '0';
        return out;
    }
    // A finger turning the crank by `degrees` (negative: clockwise) in steps of 5.
    void Turn(float degrees, int finger = 1) {
        const Vec2 axle{-6, 3};
        float at = crankAngle;
        auto point = [&](float a) {
            const float r = a * 3.14159265f / 180.0f;
            return axle + Vec2{std::cos(r), std::sin(r)} * 0.9f;
        };
        Down(finger, point(at));
        Frames(1);
        const int steps = static_cast<int>(std::fabs(degrees) / 5.0f);
        const float step = degrees < 0 ? -5.0f : 5.0f;
        for (int i = 0; i < steps; ++i) {
            at += step;
            Move(finger, point(at));
            Frames(1);
        }
        Up(finger, point(at));
        Frames(1);
        if (degrees < 0) crankAngle = at;
    }

    Chaatara::Game::TeaEquipment* pot = nullptr;
    Chaatara::Game::TeaPlace* place = nullptr;
    Chaatara::Game::MasalaEquipment* grinder = nullptr;
    Chaatara::Game::Rocker* crank = nullptr;
    // Where the handle points, degrees anticlockwise from the right.
    float crankAngle = 0;
};

}  // namespace teatest
