#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Chaatara::Game {

class TeaCupItem;

// The tea pot: each tap brews one cup of its row; masala dropped in before a
// brew goes into that cup. Cups past the level's capacity are hidden.
class TeaEquipment : public CookEquipment, public ICanClick, public IContainer {
public:
    static constexpr const char* kPourSound = "tea_pour.wav";

    std::vector<engine::Ref<TeaCupItem>> cups;
    // Masala waits in the pot for the next brew.
    bool haveMasala = false;

    void Init() override;
    // Idle, manual, and fewer cups held (full or carried) than the capacity.
    bool CanClick() override;
    void Click() override { DoWork(); }
    // Brews the first empty cup; nothing without one.
    void DoWork() override;
    // The cups being brewed are full; the first takes the pot's masala.
    void Output() override;
    // Masala, while idle and without masala yet.
    bool CanReceive(engine::Node* obj) override;
    bool Receive(engine::Node* obj) override;

    bool HaveTea() { return GetTeaNum() > 0; }
    TeaCupItem* GetFullTeaCupItem() const;
    TeaCupItem* GetFreeCupItem() const;
    // Full cups in the scene.
    int32_t GetTeaNum() const;
    // Full cups and cups whose tea is being carried: both count against the capacity.
    int32_t GetHeldTeaNum() const;
    bool HaveFreeCupPlace() const { return GetFreeCupItem() != nullptr; }

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    TeaCupItem* FirstCup(int32_t state) const;
};

}  // namespace Chaatara::Game
