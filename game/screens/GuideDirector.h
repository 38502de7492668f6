#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/screens/GuideRecord.h"

namespace Chaatara::Game {

// Starts each guide in its moment, for the run: the first-day guide when the
// player's first working day is on the game screen, and the greetings of
// the first visit outside (a hole over the upgrade button of the start
// screen) and of the first upgrade window (a hole over its upgrade button).
// Each greeting ends with a press of its button or a skip and is then
// marked done in the save.
class GuideDirector : public engine::Component {
public:
    // A node kept across scene changes that carries the director; once.
    static void Install();

    void OnUpdate(float dt) override;
    // "greeting=VIEW" or "greeting=-", and whether the guide's view is open.
    std::string DebugState() const override;

private:
    void StartFirstDay();
    // A greeting over the button at `buttonPath` under the root of `viewName`.
    void Greet(const std::string& viewName, const std::string& buttonPath, const std::string& textKey,
               GuideKind kind);

    std::string _greeting;  // the view greeted now
};

}  // namespace Chaatara::Game
