/*
 * Shows how much of a sauce has been added by making one segment node visible at a time. curCount
 * is the shared state: Add raises it and Refresh turns it into a visible segment.
 */
#include "game/cooking/SauceItem.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"

namespace Chaatara::Game {

void SauceItem::Add() {
    ++curCount;
    Refresh();
}

void SauceItem::Reset() {
    needCount = kNeedCount;
    curCount = 0;
    HideAll();
}

// Segment i stands for count i + 1: at count 2 only index 1 is active, and at 0 none is.
void SauceItem::Refresh() {
    for (size_t i = 0; i < sauceSegList.size(); ++i)
        if (engine::Node* seg = sauceSegList[i].Get())
            seg->SetActive(static_cast<int32_t>(i) == curCount - 1);
}

void SauceItem::HideAll() {
    for (const auto& ref : sauceSegList)
        if (engine::Node* seg = ref.Get()) seg->SetActive(false);
}

std::string SauceItem::DebugState() const {
    return fmt::format("ingredientId={} count={}/{}", ingredientId, curCount, needCount);
}

void SauceItem::Describe(engine::FieldVisitor& v) {
    v.Field("ingredientId", ingredientId);
    v.Field("sauceSegList", sauceSegList);
    v.Field("needCount", needCount);
    v.Field("curCount", curCount);
}

}  // namespace Chaatara::Game
