/*
 * Keeps the servings still wanted per dish in _foodMaps and, beside it, the ids in the order they
 * were first added. Composing goes through AddFood and RemoveFood, serving through CanReceive and
 * then ReceiveFood. A dish served in full keeps its entry at 0, so prices and averages computed
 * later cover only what is still owed.
 */
#include "game/cooking/Order.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/FoodManager.h"

namespace Chaatara::Game {

namespace {
bool IsCrispBall(int32_t foodId) {
    return foodId == FoodIDMap::YoghurtCrispBall || foodId == FoodIDMap::ChutneyCrispBall;
}
}  // namespace

bool Order::AddFood(int32_t foodId, int32_t num) {
    if (num < 1) return false;
    // Refused whole, not cut down: with one yoghurt ball wanted, two chutney balls would make 3.
    if (IsCrispBall(foodId) && num + GetCrispNum() > 2) return false;
    auto it = _foodMaps.find(foodId);
    if (it != _foodMaps.end()) {
        const int32_t before = it->second;
        // One wanted plus two more stops at 2 and counts as added; a further one changes nothing
        // and returns false.
        it->second = std::min(it->second + num, 2);
        return it->second != before;
    }
    _foodMaps.emplace(foodId, num);
    _foodOrder.push_back(foodId);
    return true;
}

void Order::RemoveFood(int32_t foodId) {
    _foodMaps.erase(foodId);
    _foodOrder.erase(std::remove(_foodOrder.begin(), _foodOrder.end(), foodId), _foodOrder.end());
}

bool Order::CanReceive(engine::Node* obj) const {
    if (!obj) return false;
    IFood* food = obj->GetComponent<IFood>();
    if (!food) return false;
    auto it = _foodMaps.find(food->GetFoodId());
    return it != _foodMaps.end() && it->second > 0;
}

void Order::ReceiveFood(engine::Node* obj) {
    if (!obj) return;
    IFood* food = obj->GetComponent<IFood>();
    if (!food) return;
    const int32_t foodId = food->GetFoodId();
    auto it = _foodMaps.find(foodId);
    // The count is not compared with 0 here, so CanReceive must have passed for this object first.
    if (it != _foodMaps.end()) it->second -= 1;
    // The price is read before OnReceived, while the dish is still as it was handed over.
    if (ICalPrice* price = obj->GetComponent<ICalPrice>()) _getCoins += price->CalculatePrice();
    food->OnReceived();
    // A callback may end the customer's visit; iterate over a copy.
    const std::vector<ReceiveCallback> callbacks = _receiveFoodCallback;
    for (const ReceiveCallback& callback : callbacks)
        if (callback) callback(foodId);
}

bool Order::IsCompleted() const {
    for (const auto& [id, count] : _foodMaps)
        if (count > 0) return false;
    // An order without dishes counts as completed too.
    return true;
}

int32_t Order::CalculatePrice() const {
    FoodManager* foods = FoodManager::Instance();
    int32_t total = 0;
    for (const auto& [id, count] : _foodMaps) total += foods->GetFoodPrice(id) * count;
    return total;
}

float Order::CalculateAveragePrice() const {
    int32_t servings = 0;
    for (const auto& [id, count] : _foodMaps) servings += count;
    if (servings <= 0) return 0.0f;
    // Two servings at 10 and one at 40 give 60 / 3 = 20.
    return static_cast<float>(CalculatePrice()) / static_cast<float>(servings);
}

void Order::SetReceiveFoodCallback(ReceiveCallback callback) {
    _receiveFoodCallback.push_back(std::move(callback));
}

int32_t Order::GetCrispNum() const {
    int32_t n = 0;
    for (int32_t id : {FoodIDMap::YoghurtCrispBall, FoodIDMap::ChutneyCrispBall}) {
        auto it = _foodMaps.find(id);
        if (it != _foodMaps.end()) n += it->second;
    }
    return n;
}

}  // namespace Chaatara::Game
