#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

class Ingredient;

// A piece of equipment of the truck. Each family derives from it (most from
// CookEquipment) and adds the capabilities it answers to.
class Equipment : public engine::Component {
public:
    // The TbEquipment id; set by the scene.
    int32_t equipmentId = 0;

    virtual void Init() {}
    virtual void DoWork() {}
    virtual void Show();
    virtual void Hide();
    int32_t GetId() const { return equipmentId; }

    // Working: it refuses new work.
    bool IsBusy() const { return _isBusy; }
    void SetIsBusy(bool busy) { _isBusy = busy; }

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

protected:
    bool _isBusy = false;
};

// Equipment that reads its working values for its level from TbEquipment.
class CookEquipment : public Equipment {
public:
    // Places for finished products; a place is free without a child.
    std::vector<engine::Ref<engine::Node>> placeFoodTransList;
    std::vector<int32_t> inputIds;
    int32_t outputId = 0;
    float workTime = 0;
    float overTime = 0;
    int32_t capacity = 0;
    int32_t placeCapacity = 0;
    bool isAuto = false;
    int32_t equipmentLevel = 0;

    // Reads the row and the level entry of the current level. A level past
    // the ladder reads the top entry (one error line).
    void Init() override;
    // A new product on the first free place ("output ingredient:{0}");
    // nothing when every place is taken.
    virtual void Output();

    bool TryGetFreePlaceTrans(engine::Node*& trans) const;
    bool HaveFreePlace() const { return GetFreePlaceCount() > 0; }
    int32_t GetFreePlaceCount() const;
    // Automatic at this level and the day is running.
    bool CanAuto() const;
    int32_t GetLevel() const { return equipmentLevel; }

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

protected:
    // Timed work: IsBusy until `seconds` of game time have passed, then
    // `onFinish` runs and IsBusy is cleared. The timer belongs to this
    // component and stops with it.
    void StartTimedWork(float seconds, std::function<void()> onFinish);
    // A new product object of `ingredientId` under this equipment, with
    // `onBack` registered as its back callback; none when the pool has none.
    // Families that hand out portions take the portion only once they got
    // the object.
    Ingredient* HandOutProduct(int32_t ingredientId, std::function<void()> onBack);

    int32_t _workTimerId = 0;
};

}  // namespace Chaatara::Game
