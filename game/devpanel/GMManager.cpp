/*
 * Switches the developer canvas between its floating button and its panel. ShowGMButton and
 * ShowGMPanel keep exactly one of the two active, and OnUpdate toggles the node that holds both.
 */
#ifndef NDEBUG
#include "game/devpanel/GMManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "framework/GameManager.h"

namespace Chaatara::Game {

void GMManager::OnStart() {
    if (!Orlenta::GameManager::Debug) {
        // Destroys the whole node, so the button and panel below it go too.
        engine::Destroy(GetNode());
        return;
    }
    ShowGMButton();
}

void GMManager::ShowGMButton() {
    if (engine::Node* b = GMButton.Get()) b->SetActive(true);
    if (engine::Node* p = GMPanel.Get()) p->SetActive(false);
}

void GMManager::ShowGMPanel() {
    if (engine::Node* b = GMButton.Get()) b->SetActive(false);
    if (engine::Node* p = GMPanel.Get()) p->SetActive(true);
}

void GMManager::OnUpdate(float /*dt*/) {
    // One finger only, at the moment it lands with a tap count of three.
    if (engine::Input::TouchCount() != 1) return;
    const engine::Touch* touch = engine::Input::GetTouch(0);
    if (!touch || touch->phase != engine::TouchPhase::Began || touch->tapCount != 3) return;
    // Canvas must not be this component's own node: InstallDevPanel passes the child "Content", so
    // the manager stays active and can see the triple tap that brings it back.
    if (engine::Node* canvas = Canvas.Get()) canvas->SetActive(!canvas->ActiveSelf());
}

std::string GMManager::DebugState() const {
    const engine::Node* canvas = Canvas.Get();
    const engine::Node* panel = GMPanel.Get();
    return fmt::format("canvas={} panel={}", canvas && canvas->ActiveSelf() ? "shown" : "hidden",
                       panel && panel->ActiveSelf() ? "open" : "closed");
}

}  // namespace Chaatara::Game
#endif
