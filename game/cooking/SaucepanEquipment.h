#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"
#include "game/cooking/ShowIngredientItems.h"

namespace Orlenta {
class SwitchItem;
}

namespace Chaatara::Game {

// A curry pot (vegetable or meat): every input id once, by tap or by drop;
// with all of them in it cooks for its work time and then holds a batch of
// `capacity` portions, taken one at a time to a tray.
class SaucepanEquipment : public CookEquipment,
                          public ICanClick,
                          public ICanAddIngredient,
                          public IContainer,
                          public IDragStorage {
public:
    static constexpr const char* kSizzleSound = "sizzle_loop.wav";

    // Where a taken portion is created; it stays there while carried.
    engine::Ref<engine::Node> curryParent;
    ShowIngredientItems showIngredientItems;
    engine::Ref<Orlenta::SwitchItem> lid;
    // Picture k - 1 for k portions ready.
    std::vector<engine::Ref<engine::Node>> curryList;
    engine::Ref<engine::Node> hotSmokeGo;
    std::vector<int32_t> ingredientIds;
    int32_t outputNum = 0;

    void Init() override;
    bool CanAdd(int32_t ingredientId) override;
    void AddIngredient(int32_t ingredientId) override;
    bool CanClick() override { return outputNum > 0; }
    void Click() override {}
    // One portion to the finger; the portion is taken only when the object
    // was had. None when no portion is ready.
    Ingredient* GetIngredient() override;
    void Output() override;
    bool CanReceive(engine::Node* obj) override;
    bool Receive(engine::Node* obj) override;
    void DoWork() override;
    void AddCurry(int32_t num);
    void Consume(int32_t num);
    void RefreshState();
    void HideAllCurry();
    // A portion that was not taken comes back.
    void CurryBack();
    // Idle, empty, and no portion lies at (or is carried from) curryParent.
    bool IsFree() const;

    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    int32_t _sizzleId = 0;
};

}  // namespace Chaatara::Game
