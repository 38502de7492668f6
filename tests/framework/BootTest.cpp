// The boot component, the framework start-up and the shared waits.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../engine/core/EngineTestSupport.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "framework/GameBoot.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ProcedureManager.h"
#include "framework/TimerManager.h"
#include "framework/YieldUtility.h"
#include "support/TempDir.h"

namespace {

using engine::Time;

// The frame in which the first procedure was entered, or -1 while it has not been. It is global
// because procedures are registered by type, so the test has no object of its own to ask.
int64_t g_enteredAtFrame = -1;

class FirstProcedure : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override {
        g_enteredAtFrame = Time::FrameCount();
        EXPECT_TRUE(args.empty());
        Orlenta::GameLogger::Log("entered FirstProcedure");
    }
};
// Registered but never entered. It shows that the start-up creates the other registered procedures
// as well as the entry one.
class OtherProcedure : public Orlenta::ProcedureBase {};

class BootTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        engine::AppInfo::SetPersistentDataPath(dir);
        g_enteredAtFrame = -1;
        // Registrations are static and outlast a test, so they are cleared both here and in
        // TearDown.
        Orlenta::ProcedureManager::ClearRegistrations();
        Orlenta::ProcedureManager::RegisterProcedure<OtherProcedure>();
        Orlenta::ProcedureManager::RegisterProcedure<FirstProcedure>();
        Orlenta::ProcedureManager::SetEntryProcedure<FirstProcedure>();
    }
    void TearDown() override {
        // The engine goes first, while the logger and the registrations its components may use are
        // still there.
        e.reset();
        Orlenta::GameLogger::Shutdown();
        Orlenta::ProcedureManager::ClearRegistrations();
    }
    testsupport::TempDir temp{"coretest-boot"};
    // Copied from `temp`, so it has to be declared after it.
    const std::string dir = temp.path;
    testsupport::LogCapture logs;
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine();
};

TEST_P(BootTest, TheBootStartsTheFrameworkThenEntersTheFirstProcedureAFrameLater) {
    const int level = GetParam();
    engine::Scene* scene = e->Scenes().CreateScene("Boot");
    engine::Node* node = engine::Node::CreateIn(scene, "GameBoot");
    // The node is inactive while the component is added, so the fields are set before the boot
    // begins. Activating it applies them, as the frame rate checked right after shows.
    node->SetActive(false);
    auto* boot = node->AddComponent<Orlenta::GameBoot>();
    boot->logLevel = level;
    boot->logOutputFile = false;
    boot->targetFrameRate = 30;
    node->SetActive(true);
    EXPECT_EQ(e->TargetFrameRate(), 30);

    int64_t bootedAt = -1;
    // Runs until the procedure is entered, with 300 frames as the limit so that a start-up that
    // hangs fails instead of looping. Up to the frame in which the boot reports itself done, there
    // must be no current procedure.
    for (int f = 1; f <= 300 && g_enteredAtFrame < 0; ++f) {
        e->RunFrame();
        if (boot->Booted() && bootedAt < 0) bootedAt = engine::Time::FrameCount();
        if (bootedAt < 0) {
            EXPECT_EQ(Orlenta::ProcedureManager::Instance()->CurrentProcedure(), nullptr);
        }
    }
    ASSERT_GT(bootedAt, 0) << "the start-up did not finish";
    // The request is made at the end of the frame in which the start-up
    // finished; the procedure is entered in the next frame's update.
    EXPECT_EQ(g_enteredAtFrame, bootedAt + 1);
    EXPECT_NE(Orlenta::ProcedureManager::Instance()->GetProcedure<OtherProcedure>(), nullptr);

    // At level 0 ordinary lines and warnings are suppressed, so there is no start-up sequence to
    // check.
    if (level == 0) {
        EXPECT_EQ(logs.CountOfType(engine::LogType::Log), 0u);
        EXPECT_EQ(logs.CountOfType(engine::LogType::Warning), 0u);
        return;
    }
    const auto& lines = logs.lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text, "游戏日志目录：" + Orlenta::GameLogger::LogFilePath());
    EXPECT_TRUE(Orlenta::GameLogger::LogFilePath().starts_with(dir + "/GameLog/"));
    // In this order; steps of later parts may add lines in between.
    const std::vector<std::string> startLines = {
        "===游戏事件管理器启动===", "===流程管理器启动===",  "===计时管理器启动===",
        "===游戏管理器启动===",     "===Orlenta启动完毕===", "entered FirstProcedure"};
    size_t at = 1;
    int64_t doneFrame = -1;
    for (const auto& want : startLines) {
        while (at < lines.size() && lines[at].text != want) ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << want;
        if (want == "===Orlenta启动完毕===") doneFrame = lines[at].frame;
        ++at;
    }
    // Booted at the end of that same frame (the first one, when the start-up
    // ran before any frame).
    EXPECT_EQ(bootedAt, std::max<int64_t>(doneFrame, 1));
}

// Level 0 takes the silent branch, level 3 the check of the logged lines.
INSTANTIATE_TEST_SUITE_P(LogLevels, BootTest, ::testing::Values(0, 3));

// ---- Shared waits.

struct Resumes {
    std::vector<int64_t> frames;
};

engine::Routine WaitCachedSecond(Resumes* out) {
    // The wait is a shared object that several routines may await at once, so the time left has to
    // be kept per routine and not in the object.
    co_await Orlenta::YieldUtility::WaitForSceonds(1);
    out->frames.push_back(Time::FrameCount());
}

engine::Routine WaitCachedEndOfFrameTwice(Resumes* out) {
    co_await Orlenta::YieldUtility::WaitForEndOfFrame;
    out->frames.push_back(Time::FrameCount());
    // Awaiting the same object again must wait for the end of the next frame and not resume at
    // once, hence frames 1 and 2 below.
    co_await Orlenta::YieldUtility::WaitForEndOfFrame;
    out->frames.push_back(Time::FrameCount());
}

engine::Routine WaitCachedRealSecond(Resumes* out) {
    co_await Orlenta::YieldUtility::WaitForSecondsRealtime(1);
    out->frames.push_back(Time::FrameCount());
}

class Owner : public engine::Component {};

TEST(YieldUtilityTest, RoutinesWaitingOnTheSameCachedValueAllResume) {
    auto e = testsupport::MakeEngine();
    e->Scenes().CreateScene("Test");
    auto* owner = engine::Node::Create("owner")->AddComponent<Owner>();

    const size_t cached = Orlenta::YieldUtility::CachedSecondsCount();
    // Compares addresses: equal durations share one object, different ones do not.
    EXPECT_EQ(&Orlenta::YieldUtility::WaitForSceonds(1), &Orlenta::YieldUtility::WaitForSceonds(1));
    EXPECT_NE(&Orlenta::YieldUtility::WaitForSceonds(1), &Orlenta::YieldUtility::WaitForSceonds(2));
    // An upper bound and not an exact count, because either duration may have been cached before
    // this test.
    EXPECT_LE(Orlenta::YieldUtility::CachedSecondsCount(), cached + 2);

    Resumes a, b, late, eof1, eof2, real;
    owner->StartRoutine(WaitCachedSecond(&a));
    owner->StartRoutine(WaitCachedSecond(&b));
    owner->StartRoutine(WaitCachedEndOfFrameTwice(&eof1));
    owner->StartRoutine(WaitCachedEndOfFrameTwice(&eof2));
    owner->StartRoutine(WaitCachedRealSecond(&real));
    testsupport::RunFrames(*e, 30);
    // Starts at frame 30 and runs wholly at half speed, so its second takes 120 frames and ends at
    // 150, the last frame run. A wait that shared its start time with `a` would end at 90.
    owner->StartRoutine(WaitCachedSecond(&late));  // the same value, half a second later
    Time::SetTimeScale(0.5f);
    testsupport::RunFrames(*e, 120);
    EXPECT_EQ(a.frames, std::vector<int64_t>{90});  // 0.5 s, then 0.5 s at half speed
    EXPECT_EQ(b.frames, std::vector<int64_t>{90});
    EXPECT_EQ(late.frames, std::vector<int64_t>{150});
    // Real time ignores the time scale: 60 frames of 1/60 s.
    EXPECT_EQ(real.frames, std::vector<int64_t>{60});
    EXPECT_EQ(eof1.frames, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(eof2.frames, (std::vector<int64_t>{1, 2}));
    // Every routine has ended, so none is left waiting on a shared object.
    EXPECT_EQ(e->Routines().Count(), 0u);
}

}  // namespace
