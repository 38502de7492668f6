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

class MeatStateItem;
class SaucepanEquipment;

// Where chopped meat blocks wait beside the board, up to the chopper's
// capacity; a tap sends one block into the meat saucepan, and a skewer dropped
// on the chopper takes one.
class MeatBlockPlace : public engine::Component, public ICanClick {
public:
    engine::Ref<MeatStateItem> meatStateItem;
    engine::Ref<SaucepanEquipment> target;
    int32_t ingredientId = 0;
    int32_t capacity = 0;
    int32_t count = 0;

    // Stores both and takes the scene's meat saucepan as its target.
    void Init(int32_t capacity, int32_t ingredientId);
    bool CanClick() override { return count > 0; }
    // One block into the saucepan when it takes it; nothing otherwise.
    void Click() override;
    void Fill() { AddMeat(capacity); }
    void AddMeat(int32_t num);
    void Consume(int32_t num);
    int32_t GetCount() const { return count; }

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    void RefreshPictures();
};

}  // namespace Chaatara::Game
