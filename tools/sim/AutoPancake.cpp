#include "AutoPlan.h"

namespace sim {

using Chaatara::Game::Customer;

// Not played yet: the kitchen of this family is being built.
bool PancakeToTray(const KitchenHands&, const std::vector<Customer*>&, engine::Node*) {
    return false;
}
bool CookPancakes(const KitchenHands&, const std::vector<Customer*>&) {
    return false;
}

}  // namespace sim
