/*
 * Takes a customer through one visit: walking in, waiting with an order, and walking out to be
 * recycled. Init resets the visit and draws the order, then Enter runs the walk whose end starts
 * the waiting. While waiting, OnUpdate drains the patience timer and Receive accepts dishes; a
 * finished order or an empty timer both end in Leave, which settles the coins and calls SendAway.
 * The phase field guards these steps, so late callbacks and repeated calls do nothing.
 */
#include "game/cooking/Customer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIAssets.h"
#include "framework/GameLogger.h"
#include "game/config/TaskEnums.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/CustomerPoolManager.h"
#include "game/cooking/GameController.h"
#include "game/cooking/OrderManager.h"
#include "game/manage/BagManager.h"
#include "game/manage/TaskManager.h"

namespace Chaatara::Game {

namespace {
// Prop id under which earned coins are put in the bag.
constexpr int32_t kCoinProp = 1001;

const char* PhaseName(Customer::Phase phase) {
    switch (phase) {
        case Customer::Phase::Pooled:
            return "pooled";
        case Customer::Phase::Walking:
            return "walking";
        case Customer::Phase::Waiting:
            return "waiting";
        case Customer::Phase::Leaving:
            return "leaving";
    }
    return "?";
}
}  // namespace

const char* MoodName(int32_t mood) {
    switch (mood) {
        case 0:
            return "Happy";
        case 1:
            return "Normal";
        case 2:
            return "Sad";
        case 3:
            return "Angry";
    }
    return "Other";
}

void Customer::OnCreate() {
    // The bubble only shows; the dishes are dropped on the figure's collider.
    if (engine::Canvas* c = canvas.Get()) c->receivesPointer = false;
}

void Customer::OnDestroy() {
    KillWalk();
}

// Enter and SendAway call this before building a new sequence, so two walks don't pull the same
// node at once.
void Customer::KillWalk() {
    if (_walk.IsValid()) _walk.Kill(false);
    _walk = engine::Sequence();
}

void Customer::Init(float waitTime) {
    KillWalk();
    // Slots are emptied before GenerateOrder below fills them, so pictures from an earlier visit
    // don't mix with the new order.
    ResetImgSlots();
    _waitTime = waitTime;
    _waitTimer = waitTime;
    // No picture has index -1, so the first RefreshState of the visit sets the bar's sprite.
    _fillPic = -1;
    if (!_fillAtlas && !fillSprAtlas.empty()) _fillAtlas = engine::UIAssets::LoadAtlas(fillSprAtlas);
    PlayAnim("Walk");
    _isEnterWalkEnd = false;
    _phase = Phase::Walking;
    HideCanvas();
    GenerateOrder();
}

void Customer::GenerateOrder() {
    _order = OrderManager::Instance()->GenerateOrder();
    _hasOrder = true;
    engine::Ref<Customer> self(this);
    // The callback belongs to the order object, so it has to be set again after each new order is
    // assigned. It holds a Ref because the order may call back when the customer is gone.
    _order.SetReceiveFoodCallback([self](int32_t foodId) {
        if (Customer* c = self.Get()) c->OnReceiveFood(foodId);
    });
    AddFoodImgs();
}

// The order list gives the sequence and the map gives the counts. A dish ordered twice is added
// twice to the same slot; one without a free matching slot gets no picture.
void Customer::AddFoodImgs() {
    for (int32_t foodId : _order.GetFoodOrder()) {
        auto it = _order.GetFoodMaps().find(foodId);
        if (it == _order.GetFoodMaps().end()) continue;
        FoodSlot* slot = TryGetSuitSlot(foodId);
        if (!slot) continue;
        for (int32_t i = 0; i < it->second; ++i) slot->Add(foodId);
    }
}

FoodSlot* Customer::TryGetSuitSlot(int32_t foodId) const {
    for (const auto& ref : foodSlots) {
        FoodSlot* slot = ref.Get();
        if (slot && !slot->IsBusy() && slot->IsContainFoodId(foodId)) return slot;
    }
    return nullptr;
}

void Customer::ResetImgSlots() {
    for (const auto& ref : foodSlots)
        if (FoodSlot* slot = ref.Get()) slot->Reset();
}

void Customer::Enter(float targetPosX, float walkTime) {
    engine::Node* node = GetNode();
    if (!node) return;
    KillWalk();
    node->SetLocalScale(engine::Vec3{walkScale, walkScale, walkScale});
    _phase = Phase::Walking;
    engine::Ref<Customer> self(this);
    // The growth at the end is taken out of the walk time, so the total stays the same: walkTime 2
    // with scaleTime 0.3 moves for 1.7 and grows for 0.3. A walk shorter than scaleTime gets a
    // move time of 0.
    const float moveTime = std::max(walkTime - scaleTime, 0.0f);
    _walk = engine::Tweens::MakeSequence();
    _walk.Append(engine::Tweens::MoveX(node, targetPosX, moveTime))
        .Append(engine::Tweens::Scale(node, 1.0f, scaleTime))
        .AppendCallback([self] {
            Customer* c = self.Get();
            // SendAway can change the phase during the walk in; such a customer must not start
            // waiting.
            if (!c || c->_phase != Phase::Walking) return;
            c->_isEnterWalkEnd = true;
            // RefreshState compares against this starting mood, so a mood animation plays only
            // once the computed index differs from it.
            c->_mood = static_cast<int32_t>(MoodType::Normal);
            c->_phase = Phase::Waiting;
            c->ShowCanvas();
            Orlenta::GameLogger::Log("Customer:{0} waiting", c->id);
        })
        .SetLink(node);
}

void Customer::OnUpdate(float dt) {
    // Patience runs only after arrival and stands still while _patienceHeld is set.
    if (_phase != Phase::Waiting || !_isEnterWalkEnd || _patienceHeld) return;
    if (_waitTimer > 0 && !_order.IsCompleted()) {
        _waitTimer -= dt;
        RefreshState();
    }
}

// Finds the mood step the remaining time falls in; each entry is the share of the whole wait that
// its step lasts. With waitTime 10 and steps 0.3, 0.3, 0.4, the lower bounds are 7, 4 and 0, so 8
// seconds left gives 0 and 5 gives 1. If the steps add up to less than 1, the time below the last
// bound gives -1.
int32_t Customer::MoodIndexOf(float waitTimer, float waitTime, const std::vector<float>& steps) {
    double a = 1.0;
    for (size_t i = 0; i < steps.size(); ++i) {
        a -= static_cast<double>(steps[i]);
        // The small margin keeps rounding in the repeated subtraction from pushing a value that
        // sits on a bound into the next step.
        if (static_cast<double>(waitTimer) >= static_cast<double>(waitTime) * a - 1e-6)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void Customer::RefreshState() {
    // Returns before any mood work, since Leave has already started the walk out and a mood
    // animation would replace it.
    if (_waitTimer <= 0) {
        Leave();
        return;
    }
    const int32_t old = _mood;
    const int32_t index = MoodIndexOf(_waitTimer, _waitTime, waitTimePerList);
    // On -1 the mood, slider and picture stay as they were.
    if (index >= 0) {
        _mood = index;
        if (engine::Slider* slider = moodSlider.Get())
            slider->SetValueWithoutNotify(
                std::clamp(_waitTime > 0 ? _waitTimer / _waitTime : 0.0f, 0.0f, 1.0f));
        // Moods 2 and 3 share the third picture.
        const size_t pic = static_cast<size_t>(std::min(index, 2));
        // Only a change of picture touches the bar: setting it looks the sprite up in its atlas.
        engine::Image* fill = fillImg.Get();
        if (fill && pic < fillSprArray.size() && !fillSprAtlas.empty() && static_cast<int>(pic) != _fillPic) {
            fill->SetSprite(fillSprAtlas, fillSprArray[pic]);
            _fillPic = static_cast<int>(pic);
        }
    }
    if (_mood != old) PlayMoodAnim(static_cast<MoodType>(_mood));
}

// Stores the mood only; no animation starts and the bar is untouched.
void Customer::SetMood(MoodType moodType) {
    _mood = static_cast<int32_t>(moodType);
}

void Customer::PlayMoodAnim(MoodType moodType) {
    // Used when there is no CustomerManager to pick a name.
    std::string name = "Normal1";
    if (CustomerManager* manager = CustomerManager::HasInstance() ? CustomerManager::Instance() : nullptr)
        name = manager->GetRandomMoodAnimName(id, static_cast<int32_t>(moodType));
    Orlenta::GameLogger::Log("Customer:{0} moodAnimName:{1}", id, name);
    PlayAnim(name);
}

void Customer::PlayAnim(const std::string& animName) {
    if (engine::Puppet* puppet = skeletonAnim.Get()) puppet->SetAnimation(0, animName, true);
}

void Customer::ShowCanvas() {
    if (engine::Canvas* c = canvas.Get()) c->GetNode()->SetActive(true);
}

void Customer::HideCanvas() {
    if (engine::Canvas* c = canvas.Get()) c->GetNode()->SetActive(false);
}

void Customer::SetLayer(const std::string& layerName, int order) {
    engine::Puppet* puppet = skeletonAnim.Get();
    if (!puppet && GetNode()) puppet = GetNode()->GetComponentInChildren<engine::Puppet>(true);
    if (puppet) {
        puppet->sortingLayerName = layerName;
        puppet->sortingOrder = order;
    }
    if (engine::Canvas* c = canvas.Get()) {
        c->sortingLayerName = layerName;
        // One above the figure, so the bubble is drawn over its own customer: figure 2, bubble 3.
        c->sortingOrder = order + 1;
    }
}

void Customer::SettleAccount() {
    const int32_t coins = _order.GetCoins();
    if (GameController* controller = GameController::Current()) controller->AddCoins(coins);
    Orlenta::GameLogger::Log("Settle Account: {0}", coins);
    if (coins > 0) BagManager::Instance()->AddProp(kCoinProp, coins);
}

void Customer::CompleteOrder() {
    // Leaving comes first and pays the coins; the customer count and task progress follow. A
    // customer who runs out of patience goes through Leave alone and is not counted here.
    Leave();
    if (GameController* controller = GameController::Current()) controller->AddCustomer();
    if (TaskManager::HasInstance())
        TaskManager::Instance()->ReportProgress(cfg::task::ETaskSubType::LevelProgress, 0, 1);
}

void Customer::Leave() {
    // Only a waiting customer can settle, and SendAway changes the phase, so a second call can't
    // pay twice.
    if (_phase != Phase::Waiting) return;
    SettleAccount();
    SendAway();
}

// Starts the walk out without paying. Leave uses it after settling; called directly, it also works
// on a customer who is still walking in.
void Customer::SendAway() {
    if (_phase == Phase::Leaving || _phase == Phase::Pooled) return;
    engine::Node* node = GetNode();
    KillWalk();
    _phase = Phase::Leaving;
    PlayAnim("Walk");
    CustomerManager* manager = CustomerManager::HasInstance() ? CustomerManager::Instance() : nullptr;
    engine::Node* born = manager ? manager->GetBornTrans() : nullptr;
    if (node && born) {
        engine::Node* spot = node->Parent();
        // Read before the node is moved under the pool, because the index of the old spot sets
        // both the drawing order and the walk time.
        const int order = spot ? spot->SiblingIndex() : 0;
        SetLayer("CustomerLeave", order);
        if (CustomerPoolManager* pool = CustomerPoolManager::Instance())
            node->SetParent(pool->GetNode(), true);
        HideCanvas();
        const float moveTime = std::max(manager->GetWalkTime(order) - scaleTime, 0.0f);
        engine::Ref<Customer> self(this);
        _walk = engine::Tweens::MakeSequence();
        // The reverse of Enter: shrink to walkScale first, then walk to the x of the born place.
        _walk.Append(engine::Tweens::Scale(node, walkScale, scaleTime))
            .Append(engine::Tweens::MoveX(node, born->Position().x, moveTime))
            .AppendCallback([self] {
                Customer* c = self.Get();
                // A customer that was pooled or started anew in the meantime must not be recycled
                // by this old walk.
                if (!c || c->_phase != Phase::Leaving) return;
                if (CustomerManager* m =
                        CustomerManager::HasInstance() ? CustomerManager::Instance() : nullptr)
                    m->RecycleCustomer(c);
            })
            .SetLink(node);
    } else {
        HideCanvas();
    }
    Orlenta::GameLogger::Log("Customer:{0} leave", id);
}

bool Customer::CanReceive(engine::Node* obj) {
    if (!obj || !obj->GetComponent<ICanSell>()) return false;
    if (_phase != Phase::Waiting || !_hasOrder || _order.IsCompleted()) return false;
    // The order decides whether it wants this dish; patience must be left and the walk in finished
    // as well.
    return _order.CanReceive(obj) && _waitTimer > 0 && _isEnterWalkEnd;
}

bool Customer::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    _order.ReceiveFood(obj);
    // Checked after the dish is handed over, so the last dish ends the visit in the same call.
    if (_order.IsCompleted()) CompleteOrder();
    return true;
}

void Customer::OnReceiveFood(int32_t foodId) {
    for (const auto& ref : foodSlots)
        if (FoodSlot* slot = ref.Get()) slot->SetFoodImageGray(foodId);
}

// Resizes the pictures of the dish that triggerGo carries; an object that is no IFood changes
// nothing.
void Customer::Scale(engine::Node* triggerGo, engine::Node* /*trans*/, float scale) {
    if (!triggerGo) return;
    if (IFood* food = triggerGo->GetComponent<IFood>()) ScaleFoodSlots(food->GetFoodId(), scale);
}

void Customer::ScaleFoodSlots(int32_t foodId, float scale) {
    for (const auto& ref : foodSlots)
        if (FoodSlot* slot = ref.Get()) slot->Scale(foodId, scale);
}

// Ends the visit for storage: with the phase at Pooled, OnUpdate, CanReceive and SendAway all turn
// the customer away until Init runs.
void Customer::MarkPooled() {
    KillWalk();
    _phase = Phase::Pooled;
    _isEnterWalkEnd = false;
}

std::string Customer::DebugState() const {
    std::string orderText;
    for (const auto& [dish, count] : _order.GetFoodMaps()) {
        if (!orderText.empty()) orderText += ",";
        orderText += fmt::format("{}x{}", dish, count);
    }
    // The tripled braces print literal ones around the dishes, as in order={1004x2,1005x1}.
    return fmt::format("id={} {} mood={} patience={:.1f}/{:.1f} order={{{}}} coins={}", id, PhaseName(_phase),
                       MoodName(_mood), _waitTimer, _waitTime, orderText, _order.GetCoins());
}

// Covers the set-up values; phase, timers and order belong to a single visit and are not visited.
void Customer::Describe(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("skeletonAnim", skeletonAnim);
    v.Field("foodSlots", foodSlots);
    v.Field("canvas", canvas);
    v.Field("showPanelTrans", showPanelTrans);
    v.Field("moodSlider", moodSlider);
    v.Field("fillImg", fillImg);
    v.Asset("fillSprAtlas", fillSprAtlas, ".spriteatlas");
    v.Field("fillSprArray", fillSprArray);
    v.Field("waitTimePerList", waitTimePerList);
    v.Field("walkScale", walkScale);
    v.Field("scaleTime", scaleTime);
}

}  // namespace Chaatara::Game
