#pragma once
#include <optional>

namespace Chaatara::Game {

// Whether the working day is running (Mode Game and not complete): the
// kitchen's touches and automatic work need it. False without a controller.
bool IsKitchenDayRunning();

// Replaces the controller's answer (none: back to the controller's); for
// tests that run the kitchen without a day.
void SetKitchenDayRunning(std::optional<bool> running);

}  // namespace Chaatara::Game
