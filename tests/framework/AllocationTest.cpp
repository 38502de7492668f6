// Once warm, the hot paths of the frame allocate nothing on the heap. The
// program's operator new counts (support/CountingNew.h); only allocations
// made on a thread while it counts are counted.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../engine/core/EngineTestSupport.h"
#include "engine/core/Node.h"
#include "engine/task/Routine.h"
#include "framework/GameEvent.h"
#include "framework/TimerManager.h"
#include "support/CountingNew.h"

namespace {

using testsupport::AllocationsDuring;

// Checks the counter itself: the zeros expected by the other tests would prove nothing if it
// missed allocations. The two here are the int and the vector's buffer.
TEST(AllocationTest, TheCounterSeesAllocations) {
    const long n = AllocationsDuring([] {
        auto p = std::make_unique<int>(1);
        std::vector<int> v(100);
        EXPECT_EQ(*p + static_cast<int>(v.size()), 101);
    });
    EXPECT_EQ(n, 2);
}

// Restarts itself each time it ends, as cooking equipment does.
struct Cook {
    Orlenta::TimerManager* tm;
    int cycles = 0;
    void Start() {
        // Called again from the timer's own completion callback, so a timer is started while the
        // manager is in the middle of a step.
        tm->StartTimer(0.1f, 0, 0.02f, nullptr, nullptr, [this] {
            ++cycles;
            Start();
        });
    }
};

TEST(AllocationTest, AWarmTimerStepAllocatesNothing) {
    auto e = testsupport::MakeEngine();
    e->Scenes().CreateScene("Test");
    Orlenta::TimerManager* tm = Orlenta::TimerManager::Instance();
    // The manager is a shared instance, so timers left running by others would disturb the counts.
    tm->StopAll();
    int ticks = 0;
    for (int i = 0; i < 1000; ++i)
        tm->StartTimer(
            0, 0, 0.02f, [&ticks](float) { ++ticks; }, nullptr, nullptr);
    // The vector gets its full size before any timer starts. The callbacks hold the address of
    // their Cook, so it must not grow or move afterwards.
    std::vector<Cook> cooks(100, Cook{tm});
    for (auto& c : cooks) c.Start();
    for (int i = 0; i < 50; ++i) tm->Step(engine::Time::kFixedStepMicros);  // warm: pools and lists at size

    const int ticksBefore = ticks;
    const long n = AllocationsDuring([&] {
        for (int i = 0; i < 100; ++i) tm->Step(engine::Time::kFixedStepMicros);
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ticks - ticksBefore, 100 * 1000);
    EXPECT_EQ(cooks[0].cycles, 30);  // 150 steps of 0.02 s, a cycle every 0.1 s
    // The callbacks refer to `ticks` and `cooks`, so no timer may outlive this function.
    tm->StopAll();
}

struct Subscriber {
    long sum = 0;
    void OnProp(int32_t id, int32_t amount) { sum += id + amount; }
    void OnDay(bool newWeek) { sum += newWeek ? 1 : 0; }
};

TEST(AllocationTest, ADispatchAllocatesNothing) {
    auto* bus = Orlenta::GameEvent::Instance();
    bus->Cleanup();
    Subscriber subs[3];
    for (auto& s : subs) {
        bus->AddListener(Orlenta::GameEventType::GetProp, &s, &Subscriber::OnProp);
        bus->AddListener(Orlenta::GameEventType::DayRefresh, &s, &Subscriber::OnDay);
    }
    // A first dispatch outside the counted part, which is why the sum below has an extra 1001 + 1.
    bus->TriggerEvent(Orlenta::GameEventType::GetProp, 1001, 1);
    const long n = AllocationsDuring([&] {
        for (int i = 0; i < 1000; ++i) {
            bus->TriggerEvent(Orlenta::GameEventType::GetProp, 1001, i);
            bus->TriggerEvent(Orlenta::GameEventType::DayRefresh, true);
            bus->TriggerEvent(Orlenta::GameEventType::EnergyUpdate);  // nobody listens
        }
    });
    EXPECT_EQ(n, 0);
    // The warm-up gives 1002, the ids 1000 * 1001, the amounts 0 to 999 add up to 499500, and each
    // day refresh adds 1: 1502502 in all.
    EXPECT_EQ(subs[2].sum, 1002 + 1000 * 1001 + 999 * 1000 / 2 + 1000);
    // The bus holds the addresses of `subs`, so the listeners go before the array does.
    bus->Cleanup();
}

class Owner : public engine::Component {};

engine::Routine EveryFrame(long* resumes) {
    for (;;) {
        co_await engine::NextFrame{};
        ++*resumes;
    }
}

TEST(AllocationTest, AFrameResumingAThousandRoutinesAllocatesNothing) {
    auto e = testsupport::MakeEngine();
    e->Scenes().CreateScene("Test");
    auto* owner = engine::Node::Create("owner")->AddComponent<Owner>();
    long resumes = 0;
    // Starting the routines may allocate, so it happens before the counting, along with three
    // frames to warm up.
    for (int i = 0; i < 1000; ++i) owner->StartRoutine(EveryFrame(&resumes));
    testsupport::RunFrames(*e, 3);
    const long n = AllocationsDuring([&] { testsupport::RunFrames(*e, 10); });
    EXPECT_EQ(n, 0);
    // Each routine waits before it counts, and resumes once in each of the 3 + 10 frames.
    EXPECT_EQ(resumes, 13 * 1000);
}

}  // namespace
