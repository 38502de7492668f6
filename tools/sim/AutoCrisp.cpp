#include "AutoPlan.h"

namespace sim {

using Chaatara::Game::Customer;

// Not played yet: the kitchen of this family is being built.
bool IceCreamToTray(const KitchenHands&, const std::vector<Customer*>&, engine::Node*) {
    return false;
}
bool DeliverCrispBalls(const KitchenHands&, const std::vector<Customer*>&) {
    return false;
}
bool CookCrispBallsAndIceCream(const KitchenHands&, const std::vector<Customer*>&) {
    return false;
}

}  // namespace sim
