#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/Singleton.h"
#include "game/config/Tables.h"
#include "game/cooking/MoodType.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

class Customer;

// When a customer comes, who it is, where it stands and how long it waits.
class CustomerManager : public Orlenta::SingletonDestroyMono<CustomerManager> {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::Node>> customerPosList;
    engine::Ref<engine::Node> bornTrans;
    float maxWalkTime = 4.0f;
    float walkDeltaTime = 1.0f;

    void Init();
    // The stage of the equipment bought now, or none.
    const cfg::GameProgress* GetGameProgressInfo() const;
    bool TryGetCustomerInfo(int32_t id, cfg::CustomerInfo& info) const;
    // The template name of a kind: its Name, "NPC1" when unknown.
    std::string GetCustomerAssetName(int32_t id) const;
    int32_t GetRandomCustomerId();
    std::string GetRandomMoodAnimName(int32_t id, int32_t moodType);
    engine::Node* GetBornTrans() const { return bornTrans.Get(); }
    float GetWalkTime(int targetIndex) const;
    static float WalkTimeOf(float maxWalkTime, float walkDeltaTime, int targetIndex);
    Customer* GenerateCustomer();
    void RecycleCustomer(Customer* customer);
    bool IsFull() const { return GetFreePlaceCount() == 0; }
    int32_t GetFreePlaceCount() const;
    int GetTargetIndex() const;

    // One frame of the arrival clock.
    void TickArrivals(float dt);
    // The end of the day: each waiting customer settles for what it received
    // and leaves; those still walking in go away unpaid.
    void SettleAll();
    // The customers standing at the spots (walking in or waiting).
    std::vector<Customer*> CustomersAtSpots() const;

    float Interval() const { return _interval; }
    float Timer() const { return _timer; }
    int32_t Capacity() const { return _capacity; }
    bool HasStage() const { return _hasStage; }

    void OnCreate() override;
    void OnUpdate(float dt) override;
    void Describe(engine::FieldVisitor& v);

private:
    float _interval = 0.0f;
    float _timer = 0.0f;
    int32_t _capacity = 3;
    bool _hasStage = false;
    std::shared_ptr<const cfg::Tables> _tables;
    const cfg::game::TbGameProgress* _gameProgressTable = nullptr;
    const cfg::game::TbCustomerInfo* _customerInfoTable = nullptr;
};

}  // namespace Chaatara::Game
