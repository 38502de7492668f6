#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

class Customer;
class GuideView;

// The player's first working day, taught step by step on one customer who
// comes first with a fixed order (a vegetable curry with rice and a tea):
// the vegetables tapped, chopped and put in the pot, the rice tapped into the
// cooker and cooked with a downward slide, the curry and the rice on the
// tray, the tray handed over, a tea brewed and handed over. Each step puts
// the guide's hole over its targets with its line and moves on once its
// action is done. While it runs, the day's clock and that customer's
// patience stand still (the time scale does not: the pots cook). Skipping
// or finishing marks it done in the save, and it never comes back.
// Lives on the game controller's node, so it goes with the cooking scene.
class FirstDayGuide : public engine::Component {
public:
    struct Step {
        std::string textKey;
        // Scene paths of the hole's targets (the second one empty for one hole).
        std::function<std::pair<std::string, std::string>()> targets;
        std::function<bool()> done;
    };

    // The steps in order.
    const std::vector<Step>& Steps() const { return _steps; }
    int CurrentStep() const { return _current; }
    bool Finished() const { return _finished; }
    Customer* GuidedCustomer() const { return _customer.Get(); }

    // Ends the guide early (the skip button).
    void Skip();

    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;
    std::string DebugState() const override;

private:
    void BuildSteps();
    // Starts once the game screen is up: the customer, the holds, the view.
    bool Begin();
    void ShowStep();
    void Finish(bool skipped);
    void ReleaseHolds();
    GuideView* View() const;

    std::vector<Step> _steps;
    int _current = -1;
    bool _begun = false;
    bool _finished = false;
    std::pair<std::string, std::string> _shownTargets;
    engine::Ref<Customer> _customer;
    std::string _customerPath;
};

}  // namespace Chaatara::Game
