/*
 * Supplies the default drop target highlight, which replaces the local scale and doesn't multiply
 * it.
 */
#include "game/cooking/Capabilities.h"

#include "engine/core/Node.h"

namespace Chaatara::Game {

void IContainer::Scale(engine::Node* /*triggerGo*/, engine::Node* trans, float scale) {
    if (trans) trans->SetLocalScale({scale, scale, scale});
}

}  // namespace Chaatara::Game
