#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

class Ingredient;

// What the fingers can do to an object of the kitchen. A component takes part
// by deriving from the capabilities it has; the touch input finds them on the
// nodes under a finger with Node::GetComponent<ICanClick>() and so on.

enum class SlideType : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

class ICanClick {
public:
    virtual ~ICanClick() = default;
    virtual bool CanClick() = 0;
    virtual void Click() = 0;
};

class ICanDrag {
public:
    virtual ~ICanDrag() = default;
    virtual bool IsDragging() const = 0;
    virtual void SetIsDragging(bool dragging) = 0;
    virtual bool CanDrag() = 0;
    virtual void StartDrag() = 0;
    virtual void EndDrag() = 0;
    // Goes back to where it came from (or vanishes, for products).
    virtual void Back() = 0;
};

class ICanLongPress {
public:
    virtual ~ICanLongPress() = default;
    virtual float PressTime() const = 0;
    virtual bool CanLongPress() = 0;
    virtual void LongPress() = 0;
    virtual void LongPressing(float deltaTime) = 0;
};

class ICanCircle {
public:
    virtual ~ICanCircle() = default;
    virtual bool CanCircle() = 0;
    // The finger's screen position (reference pixels), z 0.
    virtual void Circle(engine::Vec3 position) = 0;
};

class ICanSlide {
public:
    virtual ~ICanSlide() = default;
    virtual bool CanSlide() = 0;
    virtual void Slide(SlideType slideType) = 0;
};

class ICanTrigger {
public:
    virtual ~ICanTrigger() = default;
    virtual void Trigger(int32_t id) = 0;
};

class ICanSell {
public:
    virtual ~ICanSell() = default;
    virtual bool CanSell() = 0;
};

class ICanAddIngredient {
public:
    virtual ~ICanAddIngredient() = default;
    virtual bool CanAdd(int32_t ingredientId) = 0;
    virtual void AddIngredient(int32_t ingredientId) = 0;
};

class ICanAuto {
public:
    virtual ~ICanAuto() = default;
    virtual void AutoWork() = 0;
};

class ICanKeep {
public:
    virtual ~ICanKeep() = default;
    virtual float NeedTime() const = 0;
    virtual float OverTime() const = 0;
    virtual void Keep() = 0;
    virtual void SetTime(float needTime, float overTime) = 0;
};

// A drop target: customers, containers, the bin and some equipment.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual bool CanReceive(engine::Node* obj) = 0;
    // True when it took the object.
    virtual bool Receive(engine::Node* obj) = 0;
    // Highlight while an acceptable object hovers; by default `trans` takes
    // the uniform scale.
    virtual void Scale(engine::Node* triggerGo, engine::Node* trans, float scale);
};

// A servable dish.
class IFood {
public:
    virtual ~IFood() = default;
    virtual int32_t GetFoodId() = 0;
    // The customer took it.
    virtual void OnReceived() = 0;
};

// Hands a new ingredient to the finger after a tap; null when it has none.
class IDragStorage {
public:
    virtual ~IDragStorage() = default;
    virtual Ingredient* GetIngredient() = 0;
};

// The coins a servable object is worth now.
class ICalPrice {
public:
    virtual ~ICalPrice() = default;
    virtual int32_t CalculatePrice() = 0;
};

}  // namespace Chaatara::Game
