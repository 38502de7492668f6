#include "AutoPlan.h"

namespace sim {

using Chaatara::Game::Customer;

// Not played yet: the kitchen of this family is being built.
bool DeliverSkewers(const KitchenHands&, const std::vector<Customer*>&) {
    return false;
}
bool CookMeat(const KitchenHands&, const std::vector<Customer*>&, engine::Node*) {
    return false;
}

}  // namespace sim
