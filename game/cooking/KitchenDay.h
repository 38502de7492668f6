#pragma once

namespace Chaatara::Game {

// Whether the working day is running (Mode Game and not complete): the
// kitchen's touches and automatic work need it. False without a controller.
bool IsKitchenDayRunning();

}  // namespace Chaatara::Game
