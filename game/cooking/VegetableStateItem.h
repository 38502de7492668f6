#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// The pictures of the vegetable board, by position: 0 the whole vegetables,
// then one per chop, then the stacks of chopped vegetables (2 or more, 1).
class VegetableStateItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> vegetableStateList;

    // While chopping the picture follows the chops; once chopped it stands for
    // the portions still waiting (nothing for none).
    void Refresh(int32_t chopTimes, int32_t vegetableNum, bool isChopOver);
    void HideAll();
    // Position of the picture shown, -1 for none.
    int32_t ShownIndex() const;

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
