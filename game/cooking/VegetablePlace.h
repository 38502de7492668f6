#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

class SaucepanEquipment;
class VegetableStateItem;

// Where chopped vegetables wait on the board; a tap sends one portion into
// the vegetable saucepan.
class VegetablePlace : public engine::Component, public ICanClick {
public:
    static constexpr int32_t kVegetableSaucepanId = 1003;

    engine::Ref<VegetableStateItem> vegetableStateItem;
    engine::Ref<SaucepanEquipment> target;
    int32_t ingredientId = 0;
    int32_t capacity = 0;
    int32_t count = 0;

    // Stores both and takes the scene's vegetable saucepan as its target.
    void Init(int32_t capacity, int32_t ingredientId);
    bool CanClick() override { return count > 0; }
    // One portion into the saucepan when it takes it; nothing otherwise.
    void Click() override;
    void Fill() { AddVegetable(capacity); }
    void AddVegetable(int32_t num);
    void Consume(int32_t num);
    int32_t GetCount() const { return count; }

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    void RefreshPictures();
};

}  // namespace Chaatara::Game
