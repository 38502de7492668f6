#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/ShowIngredientItems.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// Something the player fills with ingredients and carries (the tray). Each
// ingredient id is received at most once; the ingredient object itself goes
// back to its pool and only its id and picture remain.
class Container : public engine::Component,
                  public IContainer,
                  public ICanDrag,
                  public ICanSell,
                  public ICalPrice {
public:
    // The TbContainer kind; set in the asset.
    int32_t id = 0;
    std::vector<int32_t> receiveIngredientIds;
    engine::Ref<engine::Node> originParentTrans;
    ShowIngredientItems showIngredientItems;

    // An ingredient not yet held that the kind accepts beside what it holds.
    bool CanReceive(engine::Node* obj) override;
    bool IsDragging() const override { return _isDragging; }
    void SetIsDragging(bool dragging) override { _isDragging = dragging; }
    bool CanSell() override { return true; }
    // Remembers its place and hides every picture.
    virtual void Init();
    bool CanDrag() override = 0;
    bool Receive(engine::Node* obj) override;
    // Back to its place (local position zero).
    void Back() override;
    // Empty: no id held, every picture hidden.
    virtual void Reset();
    void StartDrag() override {}
    void EndDrag() override {}
    int32_t CalculatePrice() override = 0;

    void OnStart() override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    bool _isDragging = false;
};

// Marks the place where containers are dealt out in the scene.
class ContainerDealPlatform : public engine::Component {};

}  // namespace Chaatara::Game
