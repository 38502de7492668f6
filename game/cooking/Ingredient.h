#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// Base of every ingredient object of the kitchen: raw goods, products of the
// equipment and finished dishes. Taken from IngredientPoolManager, which runs
// Init when it places the object and Reset when it takes it back.
class Ingredient : public engine::Component, public ICanSell, public ICalPrice {
public:
    int32_t id = 0;
    // The price at the level current when the object was initialised.
    int32_t price = 0;
    // Where Back returns it.
    engine::Ref<engine::Node> originParentTrans;

    bool CanSell() override { return _isFood; }
    // Remembers the current parent as its origin, clears IsBusy and reads
    // IsFood and the price from its table row.
    virtual void Init();
    // Returns to its origin (local position zero) and runs the back callbacks.
    virtual void Back();
    virtual void SetBackCallback(std::function<void()> callback);
    virtual void SetReceivedCallback(std::function<void()> callback);
    // A drop target is about to take it.
    virtual void TriggerReceivedCallback();
    // Drops both callback chains (the pool takes it back).
    virtual void Reset();
    int32_t CalculatePrice() override;

    int32_t GetId() const { return id; }
    void RefreshOriginParent();
    bool IsFood() const { return _isFood; }
    void SetIsFood(bool isFood) { _isFood = isFood; }
    bool IsBusy() const { return _isBusy; }
    void SetIsBusy(bool busy) { _isBusy = busy; }

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

protected:
    // The pieces kinds build their Back from.
    void ReturnToOrigin();
    void RunBackCallbacks();
    // Hands the object back to IngredientPoolManager.
    void RecycleSelf();

private:
    std::vector<std::function<void()>> _backCallback;
    std::vector<std::function<void()>> _receivedCallback;
    bool _isFood = false;
    bool _isBusy = false;
};

// An ingredient the finger can carry.
class DragIngredient : public Ingredient, public ICanDrag {
public:
    bool IsDragging() const override { return _isDragging; }
    void SetIsDragging(bool dragging) override { _isDragging = dragging; }
    bool CanDrag() override { return !_isDragging && !IsBusy(); }
    void StartDrag() override {}
    void EndDrag() override {}
    void Back() override { Ingredient::Back(); }
    void Reset() override;
    void Describe(engine::FieldVisitor& v);

private:
    bool _isDragging = false;
};

// An ingredient sent to equipment by a tap.
class ClickIngredient : public Ingredient, public ICanClick {
public:
    // Equipment ids in priority order.
    std::vector<int32_t> targetEquipmentIdList;

    bool CanClick() override { return true; }
    // The first equipment of the scene in the list that can take the
    // ingredient gets it, and this object goes back to its pool.
    void Click() override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
