#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Orlenta {
class SwitchItem;
}

namespace Chaatara::Game {

// The rice cooker: raw rice by tap (or by itself at an automatic level),
// cooked by a downward slide, then portions of rice pulled out one at a time.
class ElectricCookerEquipment : public CookEquipment,
                                public ICanClick,
                                public ICanAddIngredient,
                                public ICanSlide,
                                public IContainer,
                                public IDragStorage {
public:
    static constexpr int32_t kPortionsPerCooking = 3;
    // Position of the raw-rice picture in riceList.
    static constexpr size_t kRawRicePicture = 2;

    // "on" look open, "off" look while cooking.
    engine::Ref<Orlenta::SwitchItem> lid;
    // Picture k - 1 for k portions ready; picture 2 also shows raw rice.
    std::vector<engine::Ref<engine::Node>> riceList;
    engine::Ref<engine::Node> hotSmokeGo;
    int32_t outputNum = 0;
    bool haveRawRice = false;
    bool haveMasala = false;

    void Init() override;
    bool CanAdd(int32_t ingredientId) override;
    void AddIngredient(int32_t ingredientId) override;
    bool CanSlide() override;
    void Slide(SlideType slideType) override;
    bool CanClick() override { return outputNum > 0; }
    void Click() override {}
    // One portion to the finger; the portion is taken only when the object
    // was had. None when no portion is ready.
    Ingredient* GetIngredient() override;
    // Takes nothing: masala is refused and goes back to the grinder.
    bool CanReceive(engine::Node* obj) override;
    bool Receive(engine::Node* obj) override;
    void DoWork() override;
    // A portion that was not taken comes back.
    void RiceBack();
    bool IsFree() const { return !IsBusy() && outputNum == 0; }
    void AddRice(int32_t num);
    void ConsumeRice(int32_t num);
    void RefreshState();
    void HideAllRice();

    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    void ShowRice(size_t index);
};

}  // namespace Chaatara::Game
