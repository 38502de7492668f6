/*
 * Runs the arrival side of a working day. A clock ticked each frame brings in one customer
 * whenever an interval is full, but only while the day is being played and a spot is free. Init
 * has to run first: it fetches the tables and the interval, and until then no stage is set and the
 * clock stays still. A new arrival gets its kind and patience from the day's random stream, its
 * figure from the pool and its spot from GetTargetIndex. Occupancy is not stored anywhere: a spot
 * counts as free when its node has no children, so parenting a customer there is what takes it.
 */
#include "game/cooking/CustomerManager.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "framework/TableManager.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerPoolManager.h"
#include "game/cooking/GameController.h"
#include "game/cooking/GameProgressManager.h"
#include "game/manage/LevelManager.h"

namespace Chaatara::Game {

namespace {
// Gives the day's own stream while a game controller exists. Otherwise it gives one shared
// fallback that starts from DayRandom's fixed default seed and carries on from call to call.
DayRandom& DrawStream() {
    static DayRandom fallback;
    if (GameController* controller = GameController::Current()) return controller->Random();
    return fallback;
}
}  // namespace

void CustomerManager::OnCreate() {
    // Registers this scene's manager as the instance.
    (void)CustomerManager::Instance();
}

void CustomerManager::Init() {
    // Held as a member because the two raw table pointers below are taken from it and must not
    // outlive it.
    _tables = Orlenta::TableManager::Instance()->Tables();
    _gameProgressTable = _tables ? &_tables->TbGameProgress() : nullptr;
    _customerInfoTable = _tables ? &_tables->TbCustomerInfo() : nullptr;
    _timer = 0.0f;
    _capacity = 3;
    const cfg::GameProgress* stage = GetGameProgressInfo();
    // A positive interval is required because with an interval of zero the test in TickArrivals
    // would pass on every frame.
    _hasStage = stage && stage->Interval > 0;
    // The string lights bring customers sooner.
    if (stage) _interval = LevelManager::Instance()->ArrivalInterval(stage->Interval);
    if (!_hasStage)
        Orlenta::GameLogger::LogError(
            "[Customer]: no progress stage with a positive interval; no customers come");
}

// Asked anew on each call, so the patience range in GenerateCustomer follows a change of stage
// after Init, whereas _interval and _hasStage keep what Init found.
const cfg::GameProgress* CustomerManager::GetGameProgressInfo() const {
    if (!_gameProgressTable) return nullptr;
    return GameProgressManager::CurrentStage(*_gameProgressTable);
}

// On false, for an unknown id or with no table loaded, `info` keeps what it held before.
bool CustomerManager::TryGetCustomerInfo(int32_t id, cfg::CustomerInfo& info) const {
    const cfg::CustomerInfo* row = _customerInfoTable ? _customerInfoTable->GetOrDefault(id) : nullptr;
    if (!row) return false;
    info = *row;
    return true;
}

std::string CustomerManager::GetCustomerAssetName(int32_t id) const {
    const cfg::CustomerInfo* row = _customerInfoTable ? _customerInfoTable->GetOrDefault(id) : nullptr;
    return row ? row->Name : std::string("NPC1");
}

int32_t CustomerManager::GetRandomCustomerId() {
    if (!_customerInfoTable || _customerInfoTable->DataList().empty()) return 0;
    const auto& rows = _customerInfoTable->DataList();
    // The upper bound is exclusive, so the row count itself can be passed: with 5 rows the index
    // runs from 0 to 4.
    const int index = DrawStream().Range(0, static_cast<int>(rows.size()));
    const int32_t id = rows[static_cast<size_t>(index)].Id;
    Orlenta::GameLogger::Log("index:{0} Random CustomerID: {1}", index, id);
    return id;
}

// Each successful pick takes a number from the day's stream, even from a list of one, so an added
// or dropped call shifts what later customers draw. The "Normal1" fallbacks draw nothing.
std::string CustomerManager::GetRandomMoodAnimName(int32_t id, int32_t moodType) {
    const cfg::CustomerInfo* row = _customerInfoTable ? _customerInfoTable->GetOrDefault(id) : nullptr;
    if (!row) return "Normal1";
    const std::vector<std::string>* list = nullptr;
    switch (moodType) {
        case 0:
            list = &row->HappyAnims;
            break;
        case 1:
            list = &row->NormalAnims;
            break;
        case 2:
            list = &row->SadAnims;
            break;
        case 3:
            list = &row->AngryAnims;
            break;
        default:
            break;
    }
    if (!list || list->empty()) return "Normal1";
    return (*list)[static_cast<size_t>(DrawStream().Range(0, static_cast<int>(list->size())))];
}

float CustomerManager::WalkTimeOf(float maxWalkTime, float walkDeltaTime, int targetIndex) {
    // Spots with a higher index get a shorter walk, but never under 1.5 seconds. With 4.0 and 1.0,
    // index 0 gives 4 seconds, index 2 gives 2, and index 3 would give 1 and is raised to 1.5.
    return std::max(maxWalkTime - walkDeltaTime * static_cast<float>(targetIndex), 1.5f);
}

float CustomerManager::GetWalkTime(int targetIndex) const {
    return WalkTimeOf(maxWalkTime, walkDeltaTime, targetIndex);
}

int32_t CustomerManager::GetFreePlaceCount() const {
    int32_t free = 0;
    // The capacity is raised to at least 0 before the cast, since a negative number would turn
    // into a huge size_t and lift the limit.
    const size_t n = std::min(customerPosList.size(), static_cast<size_t>(std::max(_capacity, 0)));
    for (size_t i = 0; i < n; ++i)
        if (engine::Node* spot = customerPosList[i].Get(); spot && spot->ChildCount() == 0) ++free;
    return free;
}

// Searches from the last usable spot down, so the highest free index fills first. It answers 0
// when nothing is free as well, so a caller has to check for a free place beforehand, as
// TickArrivals does.
int CustomerManager::GetTargetIndex() const {
    const int n =
        static_cast<int>(std::min(customerPosList.size(), static_cast<size_t>(std::max(_capacity, 0))));
    for (int i = n - 1; i >= 0; --i)
        if (engine::Node* spot = customerPosList[static_cast<size_t>(i)].Get();
            spot && spot->ChildCount() == 0)
            return i;
    return 0;
}

Customer* CustomerManager::GenerateCustomer() {
    const cfg::GameProgress* stage = GetGameProgressInfo();
    const int32_t id = GetRandomCustomerId();
    CustomerPoolManager* pool = CustomerPoolManager::Instance();
    Customer* customer = pool ? pool->Get(id, nullptr) : nullptr;
    if (!customer) return nullptr;
    engine::Node* node = customer->GetNode();
    if (engine::Node* born = bornTrans.Get()) node->SetPosition(born->Position());
    // The awning makes customers wait longer.
    if (stage)
        customer->Init(LevelManager::Instance()->CustomerPatience(
            DrawStream().Range(stage->MinWaitTime, stage->MaxWaitTime)));
    // Chosen before the customer is parented, as its own node would otherwise make the spot look
    // taken.
    const int index = GetTargetIndex();
    engine::Node* spot = static_cast<size_t>(index) < customerPosList.size()
                             ? customerPosList[static_cast<size_t>(index)].Get()
                             : nullptr;
    if (spot) node->SetParent(spot, true);
    customer->SetLayer("CustomerEnter", index);
    // With no spot node the target is the customer's present x, so the walk has no distance to
    // cover.
    customer->Enter(spot ? spot->Position().x : node->Position().x, GetWalkTime(index));
    Orlenta::GameLogger::Log("Customer:{0} arrive at spot {1} patience {2}", id, index, customer->WaitTime());
    return customer;
}

void CustomerManager::RecycleCustomer(Customer* customer) {
    if (CustomerPoolManager* pool = CustomerPoolManager::Instance()) pool->Recycle(customer);
}

void CustomerManager::TickArrivals(float dt) {
    // Leaves before the timer moves, so the clock stands still while no spot is free. A freed spot
    // then waits out the rest of the interval instead of being filled at once.
    if (GetFreePlaceCount() == 0) return;
    GameController* controller = GameController::Current();
    if (!controller || !controller->IsPlaying()) return;
    if (!_hasStage) return;
    _timer += dt;
    if (_timer >= _interval) {
        // Subtracting keeps the overshoot for the next round: at an interval of 5, a timer of 5.02
        // goes on from 0.02. At most one customer comes per call, however long the frame was.
        _timer -= _interval;
        GenerateCustomer();
    }
}

void CustomerManager::OnUpdate(float dt) {
    TickArrivals(dt);
}

// Looks at every listed spot, not just those within the capacity.
std::vector<Customer*> CustomerManager::CustomersAtSpots() const {
    std::vector<Customer*> out;
    for (const auto& ref : customerPosList) {
        engine::Node* spot = ref.Get();
        if (!spot) continue;
        for (size_t i = 0; i < spot->ChildCount(); ++i)
            if (Customer* c = spot->Child(i)->GetComponent<Customer>()) out.push_back(c);
    }
    return out;
}

void CustomerManager::SettleAll() {
    // Walks a list collected beforehand, because leaving frees the spot and would change the
    // children being looped over.
    for (Customer* customer : CustomersAtSpots()) {
        if (customer->IsWaiting())
            customer->Leave();
        else
            customer->SendAway();
    }
}

void CustomerManager::Describe(engine::FieldVisitor& v) {
    v.Field("customerPosList", customerPosList);
    v.Field("bornTrans", bornTrans);
    v.Field("maxWalkTime", maxWalkTime);
    v.Field("walkDeltaTime", walkDeltaTime);
}

}  // namespace Chaatara::Game
