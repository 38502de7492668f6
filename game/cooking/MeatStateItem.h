#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// The pictures of the meat board, by position: 0 the whole piece, then one per
// chop, then the stacks of blocks (3 or more, 2, 1).
class MeatStateItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> meatStateList;

    // While chopping the picture follows the chops; once chopped it stands for
    // the blocks still waiting (nothing for none).
    void Refresh(int32_t chopTimes, int32_t meatNum, bool isChopOver);
    void HideAll();
    // Position of the picture shown, -1 for none.
    int32_t ShownIndex() const;

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
