/*
 * Drives the procedure manager frame by frame and checks which hooks run, in what order and in
 * which frame. Small numbered procedures write their hooks into one shared list, and the tests
 * compare that list with the expected entries. The fixture registers the types before each test,
 * but a test must call LoadAllProcedure itself before a request can succeed. A request is stored
 * when made and carried out when the next frame runs, so the checks come in pairs: nothing has
 * changed right after the request, everything after RunFrame.
 */
#include "framework/ProcedureManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../engine/core/EngineTestSupport.h"
#include "engine/core/Time.h"

namespace {

using Orlenta::ProcedureArgs;
using Orlenta::ProcedureManager;

// One list for all procedure types, so that a leave of one and an enter of another are compared in
// a single order. It outlives the tests, which is why SetUp empties it.
std::vector<std::string> g_calls;

// The pointer form of any_cast gives null on another type instead of throwing, so an argument that
// is neither int nor std::string shows up as "?". The arguments 2 and "two" give "2,two".
std::string ArgsText(const ProcedureArgs& args) {
    std::string s;
    for (auto& a : args) {
        if (!s.empty()) s += ",";
        if (auto* i = std::any_cast<int>(&a))
            s += std::to_string(*i);
        else if (auto* t = std::any_cast<std::string>(&a))
            s += *t;
        else
            s += "?";
    }
    return s;
}

// Every N is a type of its own, which is what the manager looks procedures up by. N also prefixes
// the entries: Proc<2> writes "P2Init".
template <int N>
class Proc : public Orlenta::ProcedureBase {
public:
    int visits = 0;  // kept from one visit to the next
    void OnInit() override { Write("Init"); }
    void OnEnter(const ProcedureArgs& args) override {
        ++visits;
        Write("Enter(" + ArgsText(args) + ")@" + std::to_string(engine::Time::FrameCount()));
    }
    void OnUpdate(float dt) override {
        // The counter drops on every update, logged or not. Starting at 1, the first update is
        // written and later ones stay silent, so a test that wants more entries must set the
        // counter again.
        if (updatesToLog-- > 0)
            Write("Update@" + std::to_string(engine::Time::FrameCount()) + (dt > 0 ? "" : " no dt"));
    }
    void OnLeave() override { Write("Leave"); }
    int updatesToLog = 1;

private:
    void Write(const std::string& what) { g_calls.push_back("P" + std::to_string(N) + what); }
};
using ProcA = Proc<1>;
using ProcB = Proc<2>;
using ProcC = Proc<3>;
using NotRegistered = Proc<9>;

class ProcedureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        ProcedureManager::ClearRegistrations();
        // B is registered before A so that the order of registration differs from the order of the
        // numbers, and the expected P2, P1, P3 proves which one loading follows.
        ProcedureManager::RegisterProcedure<ProcB>();
        ProcedureManager::RegisterProcedure<ProcA>();
        ProcedureManager::RegisterProcedure<ProcC>();
        pm = ProcedureManager::Instance();
    }
    void TearDown() override { ProcedureManager::ClearRegistrations(); }
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine();
    engine::Scene* scene = e->Scenes().CreateScene("Test");
    ProcedureManager* pm = nullptr;
    testsupport::LogCapture logs;
};

TEST_F(ProcedureManagerTest, NothingIsRegisteredBeforeLoadingAndLoadingFollowsTheTable) {
    EXPECT_EQ(pm->EnterProcedure<ProcA>(), nullptr);
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"进入流程失败 ---> Proc<1>不存在"}));
    pm->LoadAllProcedure();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P2Init", "P1Init", "P3Init"}));
    e->RunFrame();  // no request yet: nothing is current
    EXPECT_EQ(pm->CurrentProcedure(), nullptr);
    EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(ProcedureManagerTest, SwitchesHappenAtTheNextUpdateWithTheLastRequestOnly) {
    pm->LoadAllProcedure();
    g_calls.clear();

    // The very first request: no OnLeave; entry and first update in one frame.
    ProcA* a = pm->EnterProcedure<ProcA>({std::any(1)});
    // The request already returns the instance that will be entered, although it does not become
    // current until the frame runs.
    ASSERT_EQ(a, pm->GetProcedure<ProcA>());
    EXPECT_EQ(pm->CurrentProcedure(), nullptr);
    // The numbers after "@" count the frames run in this test, from 1 to 7. Adding a RunFrame here
    // shifts all later expectations.
    e->RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P1Enter(1)@1", "P1Update@1"}));
    EXPECT_EQ(pm->CurrentProcedure(), a);

    // Two requests in one frame: only the second, with its own arguments.
    g_calls.clear();
    pm->EnterProcedure<ProcB>({std::any(2), std::any(std::string("two"))});
    pm->EnterProcedure<ProcC>({std::any(3)});
    EXPECT_EQ(pm->CurrentProcedure(), a);  // the current one runs until the next update
    e->RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P1Leave", "P3Enter(3)@2", "P3Update@2"}));

    // Re-entering the current procedure leaves and enters it again.
    g_calls.clear();
    ProcC* c = pm->GetProcedure<ProcC>();
    // The update in frame 2 used up the counter, so without this the update of frame 3 would leave
    // no entry.
    c->updatesToLog = 1;
    pm->EnterProcedure<ProcC>({std::any(std::string("again"))});
    e->RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P3Leave", "P3Enter(again)@3", "P3Update@3"}));
    // Entered in frames 2 and 3 on the same object: a switch keeps the instance and its fields.
    EXPECT_EQ(c->visits, 2);

    // A failed request leaves a pending one of the same frame untouched.
    g_calls.clear();
    logs.Clear();
    pm->EnterProcedure<ProcB>({std::any(5)});
    EXPECT_EQ(pm->EnterProcedure<NotRegistered>({std::any(6)}), nullptr);
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"进入流程失败 ---> Proc<9>不存在"}));
    EXPECT_EQ(logs.lines[0].type, engine::LogType::Error);
    e->RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P3Leave", "P2Enter(5)@4", "P2Update@4"}));

    // Without a request the current one is updated every frame, and the
    // arguments of the last switch are not handed out again.
    g_calls.clear();
    pm->GetProcedure<ProcB>()->updatesToLog = 2;
    testsupport::RunFrames(*e, 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P2Update@5", "P2Update@6"}));
    pm->EnterProcedure<ProcA>();
    e->RunFrame();
    // The last entry is the enter, because the update that follows it is silent: this procedure's
    // counter ran out in frame 1.
    EXPECT_EQ(g_calls.back(), "P1Enter()@7");
}

TEST_F(ProcedureManagerTest, TheUpdateGetsTheScaledFrameTime) {
    pm->LoadAllProcedure();
    pm->EnterProcedure<ProcA>();
    e->RunFrame();
    g_calls.clear();
    pm->GetProcedure<ProcA>()->updatesToLog = 1;
    // A scale of 0 makes dt 0, which adds " no dt" to the entry. Updates still run and the frame
    // count still advances to 2.
    engine::Time::SetTimeScale(0);
    e->RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P1Update@2 no dt"}));
}

}  // namespace
