#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

class TeaEquipment;

// Where the finger takes a full cup's tea from the tea pot's row.
class TeaPlace : public engine::Component, public ICanClick, public IDragStorage {
public:
    // Where a taken tea is created.
    engine::Ref<engine::Node> teaGenTrans;
    engine::Ref<TeaEquipment> teaEquip;

    bool CanClick() override;
    void Click() override {}
    // The first full cup's tea, or none when no cup is full (a second finger
    // in the same frame finds the cup already carried).
    Ingredient* GetIngredient() override;

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
