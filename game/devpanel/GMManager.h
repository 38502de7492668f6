#pragma once
#ifndef NDEBUG
#include "engine/core/Object.h"
#include "framework/Singleton.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

// The developer canvas over the game: its floating button opens the panel
// of commands, the panel's close button goes back to the button, and a
// triple tap anywhere shows or hides the whole canvas. Without the game's
// debug flag it destroys its own object.
class GMManager : public Orlenta::SingletonMono<GMManager> {
public:
    engine::Ref<engine::Node> Canvas;  // what a triple tap shows and hides
    engine::Ref<engine::Node> GMButton;
    engine::Ref<engine::Node> GMPanel;

    void ShowGMButton();
    void ShowGMPanel();

    void OnStart() override;
    void OnUpdate(float dt) override;
    std::string DebugState() const override;
};

}  // namespace Chaatara::Game
#endif
