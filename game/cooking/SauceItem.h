#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// A sauce shown in segments: each Add shows the next segment alone, until
// the needed count is reached.
class SauceItem : public engine::Component {
public:
    static constexpr int32_t kNeedCount = 3;

    int32_t ingredientId = 0;
    std::vector<engine::Ref<engine::Node>> sauceSegList;
    int32_t needCount = kNeedCount;
    int32_t curCount = 0;

    void Init() { Reset(); }
    void Add();
    bool IsFull() const { return curCount >= needCount; }
    int32_t GetCount() const { return curCount; }
    int32_t GetNeedCount() const { return needCount; }
    int32_t GetIngredientId() const { return ingredientId; }
    // No segment, the needed count back to 3.
    void Reset();
    // Only the segment of the current count is shown.
    void Refresh();
    void HideAll();

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
