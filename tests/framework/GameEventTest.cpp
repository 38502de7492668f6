/*
 * Exercises the event bus through its two ways of calling. AddListener and TriggerEvent check
 * parameter lists while running and log an error line on a mismatch, while Listen and Raise check
 * them when compiled and hand back a subscription that ends the listening. Listeners append text
 * to one shared vector, so a single comparison settles who was called, with which arguments and in
 * which order. The bus is reached through Instance() and outlives a single test, so the fixture
 * empties it before and after each one.
 */
#include "framework/GameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/core/EngineTestSupport.h"
#include "engine/core/Node.h"

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

// The members differ in parameter list, which gives the tests signatures that clash, and OnNone
// and OnOther share one, which gives them two members of equal signature on one object.
struct Listener {
    std::string name;
    // Not owned. The listeners of a test point at the same vector, so the order between different
    // listeners shows as well.
    std::vector<std::string>* calls;
    void OnNone() { calls->push_back(name + "()"); }
    void OnOther() { calls->push_back(name + ".other()"); }
    void OnBool(bool b) { calls->push_back(name + "(" + (b ? "true" : "false") + ")"); }
    void OnInt(int32_t v) { calls->push_back(name + "(" + std::to_string(v) + ")"); }
    // std::to_string prints a float with six decimals, so 0.5f is recorded as "(0.500000)".
    void OnFloat(float v) { calls->push_back(name + "(" + std::to_string(v) + ")"); }
    void OnIntInt(int32_t a, int32_t b) {
        calls->push_back(name + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
    }
};

class GameEventTest : public ::testing::Test {
protected:
    void SetUp() override { bus->Cleanup(); }
    void TearDown() override { bus->Cleanup(); }
    // Not const, because a test that disposes of the bus has to point this at the new one before
    // TearDown uses it.
    GameEvent* bus = GameEvent::Instance();
    testsupport::LogCapture logs;
    std::vector<std::string> calls;
    Listener a{"a", &calls}, b{"b", &calls}, c{"c", &calls};
};

// The first subscriber takes no parameters, so the two that follow, with one and two integers, are
// each refused with an error line and not stored. That is why the count stays at 1 and the raise
// reaches a alone.
TEST_F(GameEventTest, TheFirstSubscriberFixesTheSignature) {
    bus->AddListener(GameEventType::ChangeLanguage, &a, &Listener::OnNone);
    bus->AddListener(GameEventType::ChangeLanguage, &b, &Listener::OnInt);
    bus->AddListener(GameEventType::ChangeLanguage, &c, &Listener::OnIntInt);
    // Each line names the signature the event already has first, then that of the refused
    // subscriber.
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{
                                "订阅事件错误 ---> 事件【Action】类型 与 订阅者【Action<int>】不一致!",
                                "订阅事件错误 ---> 事件【Action】类型 与 订阅者【Action<int,int>】不一致!"}));
    EXPECT_EQ(logs.lines[0].type, engine::LogType::Error);
    EXPECT_EQ(bus->ListenerCount(GameEventType::ChangeLanguage), 1u);
    bus->TriggerEvent(GameEventType::ChangeLanguage);
    EXPECT_EQ(calls, (std::vector<std::string>{"a()"}));
}

// A subscriber is identified by object, member and event together. The test repeats one triple and
// then changes one part of it at a time; the number of log lines staying at 1 shows that only the
// exact repeat was refused.
TEST_F(GameEventTest, AnEqualSubscriberIsRefusedOnceButMayJoinAnotherEvent) {
    bus->AddListener(GameEventType::RecordUpadte, &a, &Listener::OnNone);
    bus->AddListener(GameEventType::RecordUpadte, &a, &Listener::OnNone);
    EXPECT_EQ(logs.Texts(),
              (std::vector<std::string>{"订阅事件错误 ---> 事件【RecordUpadte】已存在订阅者【Action】!"}));
    // The same object with another member, or another object with the same
    // member, is a different subscriber; so is the same pair on another event.
    bus->AddListener(GameEventType::RecordUpadte, &a, &Listener::OnOther);
    bus->AddListener(GameEventType::RecordUpadte, &b, &Listener::OnNone);
    bus->AddListener(GameEventType::TaskUpdate, &a, &Listener::OnNone);
    EXPECT_EQ(logs.lines.size(), 1u);
    bus->TriggerEvent(GameEventType::RecordUpadte);
    bus->TriggerEvent(GameEventType::TaskUpdate);
    // The first three entries come from RecordUpadte in subscription order; the last "a()" is the
    // separate raise of TaskUpdate. Had the refused repeat been stored, "a()" would stand twice
    // before "a.other()".
    EXPECT_EQ(calls, (std::vector<std::string>{"a()", "a.other()", "b()", "a()"}));

    // An explicit key works the same way.
    const auto key = Orlenta::ListenerKey::Tagged(&c, 1);
    bus->AddListener<>(GameEventType::GameReady, key,
                       std::function<void()>([&] { calls.push_back("keyed"); }));
    // The callback differs from the first one, but the key is the same and the key alone decides.
    // A std::function cannot be compared with another, so callables passed this way need a key to
    // be recognised and removed again.
    bus->AddListener<>(GameEventType::GameReady, key,
                       std::function<void()>([&] { calls.push_back("again"); }));
    EXPECT_EQ(logs.Count("订阅事件错误 ---> 事件【GameReady】已存在订阅者【Action】!"), 1u);
    bus->RemoveListener(GameEventType::GameReady, key);
    EXPECT_EQ(bus->ListenerCount(GameEventType::GameReady), 0u);
}

// The signature belongs to an event only while it has subscribers. Once both float listeners are
// gone, a listener with two integers is accepted on the same event without an error line.
TEST_F(GameEventTest, RemovingEverySubscriberFreesTheSignature) {
    bus->AddListener(GameEventType::GameTimeUpdate, &a, &Listener::OnFloat);
    bus->AddListener(GameEventType::GameTimeUpdate, &b, &Listener::OnFloat);
    bus->RemoveListener(GameEventType::GameTimeUpdate, &a, &Listener::OnFloat);
    bus->RemoveListener(GameEventType::GameTimeUpdate, &a, &Listener::OnFloat);  // not there: silent
    // Here b is subscribed, but with OnFloat. The removal has to match the member too, so b stays
    // and the count below is still 1.
    bus->RemoveListener(GameEventType::GameTimeUpdate, &b, &Listener::OnNone);   // no such member: silent
    bus->RemoveListener(GameEventType::EnergyUpdate, &b, &Listener::OnNone);     // no list: silent
    EXPECT_EQ(bus->ListenerCount(GameEventType::GameTimeUpdate), 1u);
    bus->RemoveListener(GameEventType::GameTimeUpdate, &b, &Listener::OnFloat);
    EXPECT_TRUE(bus->HasList(GameEventType::GameTimeUpdate));  // the empty list stays
    EXPECT_EQ(bus->ListenerCount(GameEventType::GameTimeUpdate), 0u);
    bus->AddListener(GameEventType::GameTimeUpdate, &c, &Listener::OnIntInt);
    // Integer literals arrive as int32_t, which matches OnIntInt exactly; the run-time check does
    // not convert arguments.
    bus->TriggerEvent(GameEventType::GameTimeUpdate, 3, 4);
    bus->TriggerEvent(GameEventType::EnergyUpdate);  // nobody subscribed: silent
    EXPECT_TRUE(logs.lines.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"c(3,4)"}));
}

// Subscribing in the order c, a, b keeps the expected order apart from the order of the names and
// of the fixture's members. Both raises must give the same sequence.
TEST_F(GameEventTest, DayRefreshReachesItsSubscribersInOrder) {
    bus->AddListener(GameEventType::DayRefresh, &c, &Listener::OnBool);
    bus->AddListener(GameEventType::DayRefresh, &a, &Listener::OnBool);
    bus->AddListener(GameEventType::DayRefresh, &b, &Listener::OnBool);
    bus->TriggerEvent(GameEventType::DayRefresh, true);
    bus->TriggerEvent(GameEventType::DayRefresh, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c(true)", "a(true)", "b(true)", "c(false)", "a(false)",
                                               "b(false)"}));
}

TEST_F(GameEventTest, RaisingWithTheWrongParametersSkipsEachSubscriberWithALine) {
    bus->AddListener(GameEventType::UpdateLoadingViewProgress, &a, &Listener::OnFloat);
    bus->AddListener(GameEventType::UpdateLoadingViewProgress, &b, &Listener::OnFloat);
    // An integer is not converted to the float the listeners expect. The check is made for each
    // subscriber in turn, so two subscribers give two identical lines and neither is called.
    bus->TriggerEvent(GameEventType::UpdateLoadingViewProgress, int32_t{1});
    const std::string line =
        "广播事件错误 ---> 事件【UpdateLoadingViewProgress】类型与订阅者【Action<float>】不一致!";
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{line, line}));
    EXPECT_TRUE(calls.empty());
    // The failed raise leaves the subscriptions in place, so a matching one still reaches both.
    bus->TriggerEvent(GameEventType::UpdateLoadingViewProgress, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a(0.500000)", "b(0.500000)"}));
    bus->AddListener(GameEventType::ShowPropFly, &a, &Listener::OnNone);
    bus->TriggerEvent(GameEventType::ShowPropFly, int32_t{1001}, engine::Vec3{1, 2, 3});
    EXPECT_EQ(logs.Count("广播事件错误 ---> 事件【ShowPropFly】类型与订阅者【Action】不一致!"), 1u);
}

// Changes the subscriptions while an event is being raised.
struct Meddler {
    GameEvent* bus;
    std::vector<std::string>* calls;
    Listener* victim;
    Listener* newcomer;
    // Limits the changes and the nested raise to the first call, so that a further call could not
    // raise again without end.
    int raisesSeen = 0;
    void OnRaise() {
        calls->push_back("meddler");
        ++raisesSeen;
        if (raisesSeen == 1) {
            // Done before the nested raise below, which therefore must not come back to this
            // method.
            bus->RemoveListener(GameEventType::TaskUpdate, this, &Meddler::OnRaise);    // itself
            // The victim subscribed after this object, so the outer raise has not reached it yet
            // and must skip it from here on.
            bus->RemoveListener(GameEventType::TaskUpdate, victim, &Listener::OnNone);  // one still to come
            bus->AddListener(GameEventType::TaskUpdate, newcomer, &Listener::OnNone);
            // Enough new lists to make the map grow while the raise holds on to its own.
            for (int i = 0; i < 200; ++i)
                bus->AddListener(static_cast<GameEventType>(50000 + i), newcomer, &Listener::OnNone);
            // Runs to its end inside the outer raise: it calls first and last, and then the outer
            // raise goes on to last. That makes two calls for each of them.
            bus->TriggerEvent(GameEventType::TaskUpdate);  // and a nested raise
        }
    }
};

// The subscription order matters: first is called before the changes happen, while victim and last
// are still to come when they do.
TEST_F(GameEventTest, SubscriptionsMayChangeDuringARaise) {
    Listener first{"first", &calls}, victim{"victim", &calls}, last{"last", &calls}, newcomer{"new", &calls};
    Meddler m{bus, &calls, &victim, &newcomer};
    bus->AddListener(GameEventType::TaskUpdate, &first, &Listener::OnNone);
    bus->AddListener(GameEventType::TaskUpdate, &m, &Meddler::OnRaise);
    bus->AddListener(GameEventType::TaskUpdate, &victim, &Listener::OnNone);
    bus->AddListener(GameEventType::TaskUpdate, &last, &Listener::OnNone);
    bus->TriggerEvent(GameEventType::TaskUpdate);
    // Whatever a raise in progress does with the newcomer, the removed ones
    // are not called again and everyone else is called once per raise.
    const auto count = [&](const std::string& s) { return std::count(calls.begin(), calls.end(), s); };
    EXPECT_EQ(count("meddler"), 1);
    EXPECT_EQ(count("victim()"), 0);
    EXPECT_EQ(count("first()"), 2);  // outer raise and nested raise
    EXPECT_EQ(count("last()"), 2);
    calls.clear();
    // With no raise in progress the outcome is exact: the meddler and the victim are gone, and the
    // newcomer stands at the end because it was added last.
    bus->TriggerEvent(GameEventType::TaskUpdate);
    EXPECT_EQ(calls, (std::vector<std::string>{"first()", "last()", "new()"}));
    EXPECT_TRUE(logs.lines.empty());

    // Cleanup from inside a raise empties the bus once the raise is over.
    struct Cleaner {
        GameEvent* bus;
        void OnRaise() { bus->Cleanup(); }
    } cleaner{bus};
    bus->AddListener(GameEventType::TaskUpdate, &cleaner, &Cleaner::OnRaise);
    bus->TriggerEvent(GameEventType::TaskUpdate);
    // Cleanup removes the list itself, unlike removing the subscribers one by one, which leaves an
    // empty list behind.
    EXPECT_FALSE(bus->HasList(GameEventType::TaskUpdate));
}

// The clearing that Cleanup asks for during a raise must cover only what was subscribed before it.
// The restarter and b have to be gone afterwards, while a, added right after the Cleanup both to
// the event being raised and to another one, has to remain on each.
TEST_F(GameEventTest, ASubscriptionMadeInsideARaiseAfterCleanupOutlivesTheRaise) {
    struct Restarter {
        GameEvent* bus;
        Listener* fresh;
        void OnRaise() {
            bus->Cleanup();
            bus->AddListener(GameEventType::TaskUpdate, fresh, &Listener::OnNone);
            bus->AddListener(GameEventType::ChangeLanguage, fresh, &Listener::OnOther);
        }
    } restarter{bus, &a};
    bus->AddListener(GameEventType::TaskUpdate, &restarter, &Restarter::OnRaise);
    bus->AddListener(GameEventType::ChangeLanguage, &b, &Listener::OnNone);
    bus->TriggerEvent(GameEventType::TaskUpdate);
    EXPECT_EQ(bus->ListenerCount(GameEventType::TaskUpdate), 1u);
    EXPECT_EQ(bus->ListenerCount(GameEventType::ChangeLanguage), 1u);
    // Drops whatever the first raise recorded, so the test does not depend on whether a subscriber
    // added during a raise is already called by it.
    calls.clear();
    bus->TriggerEvent(GameEventType::TaskUpdate);
    bus->TriggerEvent(GameEventType::ChangeLanguage);
    EXPECT_EQ(calls, (std::vector<std::string>{"a()", "a.other()"}));
}

class ComponentListener : public engine::Component {
public:
    std::vector<std::string>* calls = nullptr;
    void OnProp(int32_t id, int32_t amount) {
        calls->push_back("component(" + std::to_string(id) + "," + std::to_string(amount) + ")");
    }
};

// The component never removes its listener. After its node is destroyed, the bus has to skip it
// without an error line and stop counting it, while a, on the same event, goes on being called.
TEST_F(GameEventTest, AComponentDestroyedWithoutUnsubscribingIsNotCalled) {
    auto e = testsupport::MakeEngine();
    e->Scenes().CreateScene("Test");
    auto* comp = engine::Node::Create("listener")->AddComponent<ComponentListener>();
    comp->calls = &calls;
    bus->AddListener(GameEventType::GetProp, comp, &ComponentListener::OnProp);
    bus->AddListener(GameEventType::GetProp, &a, &Listener::OnIntInt);
    bus->TriggerEvent(GameEventType::GetProp, 1001, 5);
    engine::Destroy(comp->GetNode());
    // Runs a frame between Destroy and the next raise, so that the engine has dealt with the
    // destruction by then.
    e->RunFrame();
    bus->TriggerEvent(GameEventType::GetProp, 1002, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"component(1001,5)", "a(1001,5)", "a(1002,6)"}));
    EXPECT_EQ(bus->ListenerCount(GameEventType::GetProp), 1u);
    // Its place is free: a listener of another signature may now take the list over once a goes.
    bus->RemoveListener(GameEventType::GetProp, &a, &Listener::OnIntInt);
    // OnNone has another signature than the component's listener. It is accepted without an error
    // line only if the dead entry no longer holds the list to two integers.
    bus->AddListener(GameEventType::GetProp, &b, &Listener::OnNone);
    EXPECT_TRUE(logs.lines.empty());
}

}  // namespace

namespace typed {

using Orlenta::EventSubscription;

// What the typed calls accept, decided when compiled.
template <GameEventType E, class... A>
concept Raisable = requires(GameEvent& bus, A... a) {
    // A call that does not fit makes the concept false instead of stopping the build, but only
    // while Raise rejects it in its declaration; an error inside its body would break the build
    // here. The arguments are named parameters, not constants, so narrowing is judged by type
    // alone.
    bus.Raise<E>(a...);
};
template <GameEventType E, class M>
concept ListenableBy = requires(GameEvent& bus, Listener* l, M m) {
    bus.Listen<E>(l, m);
};
template <GameEventType E, class F>
concept ListenableWith = requires(GameEvent& bus, F f) {
    bus.Listen<E>(f);
};

// Count, types and narrowing of the arguments, and the listener's exact types.
static_assert(Raisable<GameEventType::GetProp, int32_t, int32_t>);
// Every int16_t value fits in an int32_t, so this widening is no narrowing and is accepted.
static_assert(Raisable<GameEventType::GetProp, int16_t, int32_t>);
static_assert(!Raisable<GameEventType::GetProp, int32_t>);
static_assert(!Raisable<GameEventType::GetProp, int32_t, int32_t, int32_t>);
// Turning a double into the event's float is narrowing, as is turning an int32_t into a bool in
// the next line.
static_assert(!Raisable<GameEventType::UpdateLoadingViewProgress, double>);
static_assert(!Raisable<GameEventType::DayRefresh, int32_t>);
static_assert(Raisable<GameEventType::DayRefresh, bool>);
static_assert(Raisable<GameEventType::TaskUpdate>);
static_assert(!Raisable<GameEventType::ShowPropFly, int32_t, float>);
static_assert(ListenableBy<GameEventType::GetProp, decltype(&Listener::OnIntInt)>);
static_assert(!ListenableBy<GameEventType::GetProp, decltype(&Listener::OnInt)>);
// A float would convert to the int32_t of OnInt, but a listener has to take the event's own types.
// Only the raising side may widen.
static_assert(!ListenableBy<GameEventType::UpdateLoadingViewProgress, decltype(&Listener::OnInt)>);
static_assert(ListenableBy<GameEventType::TaskUpdate, decltype(&Listener::OnNone)>);
static_assert(ListenableWith<GameEventType::DayRefresh, void (*)(bool)>);
static_assert(!ListenableWith<GameEventType::DayRefresh, void (*)(bool, int32_t)>);

TEST_F(GameEventTest, ATypedListeningLastsAsLongAsItsSubscription) {
    {
        EventSubscription sub = bus->Listen<GameEventType::GetProp>(&a, &Listener::OnIntInt);
        // The listening passes to the new object. The emptied one must not end it when it goes out
        // of scope; only the object that holds it now does so, at the closing brace.
        EventSubscription moved = std::move(sub);
        EXPECT_FALSE(sub.Active());
        bus->Raise<GameEventType::GetProp>(7, 2);
        EXPECT_EQ(bus->ListenerCount(GameEventType::GetProp), 1u);
    }
    bus->Raise<GameEventType::GetProp>(8, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a(7,2)"}));
    EXPECT_EQ(bus->ListenerCount(GameEventType::GetProp), 0u);

    // Assigning over a subscription ends the old one; End() ends it at once.
    EventSubscription s =
        bus->Listen<GameEventType::DayRefresh>([&](bool w) { calls.push_back(w ? "w" : "d"); });
    // The right side runs first, so for a moment both listeners are on the event, and only then
    // does the assignment end the lambda's. The raise below therefore records "b(true)" and no
    // "w".
    s = bus->Listen<GameEventType::DayRefresh>(&b, &Listener::OnBool);
    bus->Raise<GameEventType::DayRefresh>(true);
    s.End();
    bus->Raise<GameEventType::DayRefresh>(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a(7,2)", "b(true)"}));
    EXPECT_TRUE(logs.Texts().empty());
}

// A typed listener is reached by an untyped raise, which shows that both kinds of call use the
// same lists. The compile-time checks do not cover TriggerEvent, so a wrong parameter there is
// still caught while running.
TEST_F(GameEventTest, TypedAndUntypedCallsMeetOnTheSameListsWithTheRunTimeCheckAsBackstop) {
    EventSubscription sub = bus->Listen<GameEventType::UpdateLoadingViewProgress>(&a, &Listener::OnFloat);
    bus->TriggerEvent(GameEventType::UpdateLoadingViewProgress, 0.5f);
    // An untyped raise with another parameter list still meets the error line.
    bus->TriggerEvent(GameEventType::UpdateLoadingViewProgress, int32_t{1});
    EXPECT_EQ(
        logs.Texts(),
        (std::vector<std::string>{
            "广播事件错误 ---> 事件【UpdateLoadingViewProgress】类型与订阅者【Action<float>】不一致!"}));
    // A refused typed listening comes back inactive, and ending it leaves the first one alone.
    EventSubscription again = bus->Listen<GameEventType::UpdateLoadingViewProgress>(&a, &Listener::OnFloat);
    EXPECT_FALSE(again.Active());
    again.End();
    bus->Raise<GameEventType::UpdateLoadingViewProgress>(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a(0.500000)", "a(1.000000)"}));
}

// A subscription that outlives its bus does not reach the one made after it.
TEST_F(GameEventTest, ASubscriptionOfADisposedBusLeavesTheNewBusAlone) {
    EventSubscription old = bus->Listen<GameEventType::TaskUpdate>(&a, &Listener::OnNone);
    bus->Dispose();
    GameEvent* fresh = GameEvent::Instance();
    EventSubscription now = fresh->Listen<GameEventType::TaskUpdate>(&a, &Listener::OnNone);
    // Both subscriptions name the same event, object and member, so only the bus they were made on
    // tells them apart. Ending the old one must leave the new one, as the single "a()" shows.
    old.End();
    fresh->Raise<GameEventType::TaskUpdate>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a()"}));
    now.End();
    // TearDown calls Cleanup through this pointer, so it has to lead to the live bus.
    bus = fresh;
}

}  // namespace typed
