#include "game/flow/ProcedureChangeScene.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../data/SaveTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/ProcedureManager.h"
#include "framework/SoundGroup.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameRegistration.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/SceneUtility.h"
#include "game/screens/LoadingView.h"

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::ProcedureManager;
using Orlenta::UIManager;

// The procedure a test's scene change hands over to: it keeps what it got.
class ProbeProcedure : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override {
        ++entries;
        received = args;
    }
    int entries = 0;
    Orlenta::ProcedureArgs received;
};

struct ProgressEvent {
    float value;
    int64_t frame;
};

// The real boot over a fresh data folder, up to the main procedure, with
// every loading-bar event recorded.
class ProcedureChangeSceneTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    void SetUp() override {
        Chaatara::RegisterGame();
        ProcedureManager::RegisterProcedure<ProbeProcedure>();
        Chaatara::BootSettings boot;
        boot.logOutputFile = false;
        ASSERT_NE(Chaatara::CreateBootScene(boot), nullptr);
        Frames(3);
        GameEvent::Instance()->AddListener<float>(GameEventType::UpdateLoadingViewProgress,
                                                  Orlenta::ListenerKey::Tagged(this, 1),
                                                  std::function<void(float)>([this](float p) {
                                                      progress.push_back({p, engine::Time::FrameCount()});
                                                  }));
    }
    void TearDown() override {
        GameEvent::Instance()->RemoveListener(GameEventType::UpdateLoadingViewProgress,
                                              Orlenta::ListenerKey::Tagged(this, 1));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->RunFrame();
    }
    template <class T>
    T* Procedure() const {
        return ProcedureManager::Instance()->GetProcedure<T>();
    }
    Orlenta::ProcedureBase* Current() const { return ProcedureManager::Instance()->CurrentProcedure(); }
    // Runs frames until `p` is current; false after `maxFrames`.
    bool RunUntilCurrent(const Orlenta::ProcedureBase* p, int maxFrames) {
        for (int i = 0; i < maxFrames && Current() != p; ++i) eng->RunFrame();
        return Current() == p;
    }
    bool BootToMain() { return RunUntilCurrent(Procedure<ProcedureMain>(), 900); }
    void RequestChange(Orlenta::ProcedureArgs args) {
        ProcedureManager::Instance()->EnterProcedure<ProcedureChangeScene>(std::move(args));
    }
    static Orlenta::ProcedureArgs ToProbe(std::string scene) {
        return {std::any(std::move(scene)), std::any(ProcedureClass::Of<ProbeProcedure>()), std::any()};
    }
    LoadingView* View() const { return UIManager::Instance()->GetView<LoadingView>(LoadingView::ViewName); }
    std::string ActiveSceneName() const {
        engine::Scene* s = eng->Scenes().ActiveScene();
        return s ? s->Name() : std::string();
    }

    std::vector<ProgressEvent> progress;
};

// From the boot to the main procedure: the scene change opens the loading view
// with its bar at 0, raises 0 to 0.5 while "Main" loads, then +0.3, then +0.01
// a frame to exactly 1, and leaves with the view closed.
TEST_F(ProcedureChangeSceneTest, TheBootReachesMainBehindTheLoadingBarWithItsProgressInOrder) {
    auto* change = Procedure<ProcedureChangeScene>();
    ASSERT_TRUE(RunUntilCurrent(change, 600)) << "the scene change never came";
    EXPECT_GE(IndexOf("===进入流程【ProcedureChangeScene】=== \n  加载场景 【Main】"), 0);
    progress.clear();
    // The preload's bar stood at 1; the view opens again from 0 and follows every event.
    bool sawOpenAtZero = false;
    for (int i = 0; i < 400 && Current() == change; ++i) {
        eng->RunFrame();
        if (Current() != change || !UIManager::Instance()->IsOpen(LoadingView::ViewName) || !View()) continue;
        if (progress.empty() && View()->GetNode()->ActiveInHierarchy()) {
            EXPECT_FLOAT_EQ(View()->Progress(), 0.0f);
            sawOpenAtZero = true;
        }
        if (!progress.empty()) {
            EXPECT_FLOAT_EQ(View()->Progress(), progress.back().value);
        }
    }
    ASSERT_EQ(Current(), Procedure<ProcedureMain>());
    EXPECT_TRUE(sawOpenAtZero);
    EXPECT_EQ(ActiveSceneName(), "Main");
    EXPECT_FALSE(UIManager::Instance()->IsOpen(LoadingView::ViewName));

    // While loading: rising to exactly 0.5.
    ASSERT_GE(progress.size(), 22u);
    size_t i = 0;
    for (; i < progress.size() && progress[i].value <= 0.5f; ++i) {
        if (i > 0) {
            EXPECT_GE(progress[i].value, progress[i - 1].value);
        }
    }
    ASSERT_GT(i, 0u);
    EXPECT_FLOAT_EQ(progress[i - 1].value, 0.5f);
    // Activation and five frames later: +0.3.
    ASSERT_LT(i, progress.size());
    EXPECT_FLOAT_EQ(progress[i].value, 0.8f);
    EXPECT_GE(progress[i].frame - progress[i - 1].frame, 6);
    // Then one step of 0.01 a frame, the last one exactly 1.
    for (size_t k = i + 1; k < progress.size(); ++k) {
        EXPECT_NEAR(progress[k].value - progress[k - 1].value, 0.01f, 1e-4f) << k;
        EXPECT_EQ(progress[k].frame, progress[k - 1].frame + 1) << k;
    }
    EXPECT_EQ(progress.back().value, 1.0f);
    EXPECT_EQ(progress.size() - i - 1, 20u);
    // The load itself starts a second after the view has opened.
    EXPECT_GE(IndexOf("===进入流程【ProcedureMain】==="), IndexOf("加载场景 【Main】"));
}

// Arguments after the third reach the next procedure in order; a request with
// exactly three hands on an empty list, also after one that carried more. An
// extra loading check is waited for before the bar goes on, and the "BGM" group
// is silent when the next procedure is entered.
TEST_F(ProcedureChangeSceneTest, ExtraArgumentsReachTheNextProcedureAndTheBGMIsSilenced) {
    ASSERT_TRUE(BootToMain());
    auto* probe = Procedure<ProbeProcedure>();
    auto* sound = Orlenta::SoundManager::Instance();
    const int32_t bgm = sound->PlayBGM("bgm_main_loop.wav");
    Frames(5);
    ASSERT_TRUE(sound->GetGroup(Orlenta::SoundManager::BGMGroup)->HasSound(bgm));

    bool checkDone = false;
    int64_t checkEndFrame = -1;
    AfterSceneLoadingCheck check = [&]() -> engine::Routine {
        co_await engine::WaitFrames{30};
        checkDone = true;
        checkEndFrame = engine::Time::FrameCount();
    };
    Orlenta::ProcedureArgs args = ToProbe("Game");
    args[2] = std::any(check);
    args.push_back(std::any(std::string("first")));
    args.push_back(std::any(7));
    RequestChange(std::move(args));
    progress.clear();
    ASSERT_TRUE(RunUntilCurrent(probe, 600));
    EXPECT_EQ(ActiveSceneName(), "Game");
    ASSERT_EQ(probe->received.size(), 2u);
    ASSERT_NE(std::any_cast<std::string>(&probe->received[0]), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(probe->received[0]), "first");
    ASSERT_NE(std::any_cast<int>(&probe->received[1]), nullptr);
    EXPECT_EQ(std::any_cast<int>(probe->received[1]), 7);
    EXPECT_FALSE(sound->GetGroup(Orlenta::SoundManager::BGMGroup)->HasSound(bgm));
    // The +0.3 came only after the check had ended.
    EXPECT_TRUE(checkDone);
    size_t jump = 0;
    while (jump < progress.size() && progress[jump].value <= 0.5f) ++jump;
    ASSERT_LT(jump, progress.size());
    EXPECT_FLOAT_EQ(progress[jump].value, 0.8f);
    EXPECT_GE(progress[jump].frame, checkEndFrame);

    RequestChange(ToProbe("Main"));
    ASSERT_TRUE(RunUntilCurrent(Procedure<ProcedureChangeScene>(), 2));
    ASSERT_TRUE(RunUntilCurrent(probe, 600));
    EXPECT_EQ(probe->entries, 2);
    EXPECT_TRUE(probe->received.empty());
    EXPECT_EQ(ActiveSceneName(), "Main");
}

// A change asked for while the game stands paused (time scale 0) still
// arrives, and the next scene runs at the normal pace.
TEST_F(ProcedureChangeSceneTest, AChangeAskedForWhilePausedArrivesAndTheTimeScaleIsBackToOne) {
    ASSERT_TRUE(BootToMain());
    auto* probe = Procedure<ProbeProcedure>();
    engine::Time::SetTimeScale(0.0f);
    RequestChange(ToProbe("Game"));
    ASSERT_TRUE(RunUntilCurrent(probe, 600)) << "the change waited on the paused clock";
    EXPECT_EQ(ActiveSceneName(), "Game");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// An empty scene logs its line and does nothing more; a scene that cannot load
// writes its error and leaves the loading view and the procedure in place.
TEST_F(ProcedureChangeSceneTest, AnEmptySceneDoesNothingAndAFailedLoadKeepsTheLoadingView) {
    ASSERT_TRUE(BootToMain());
    auto* change = Procedure<ProcedureChangeScene>();
    auto* probe = Procedure<ProbeProcedure>();

    RequestChange(ToProbe(""));
    progress.clear();
    Frames(150);
    EXPECT_EQ(Current(), change);
    EXPECT_GE(IndexOf("===进入流程【ProcedureChangeScene】=== \n  加载场景 【】"), 0);
    EXPECT_FALSE(UIManager::Instance()->IsOpen(LoadingView::ViewName));
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(change->Changing());
    EXPECT_EQ(ActiveSceneName(), "Main");

    RequestChange(ToProbe("NoSuchScene"));
    Frames(200);
    EXPECT_GE(IndexOf("加载场景NoSuchScene失败！"), 0);
    EXPECT_EQ(Current(), change);
    EXPECT_EQ(probe->entries, 0);
    EXPECT_TRUE(UIManager::Instance()->IsOpen(LoadingView::ViewName));
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->GetNode()->ActiveInHierarchy());
    ASSERT_FALSE(progress.empty());
    for (const auto& p : progress) EXPECT_LE(p.value, 0.5f);
    EXPECT_EQ(ActiveSceneName(), "Main");

    // A later request still works from there.
    SceneUtility::EnterMainScene();
    ASSERT_TRUE(RunUntilCurrent(Procedure<ProcedureMain>(), 600));
    EXPECT_FALSE(UIManager::Instance()->IsOpen(LoadingView::ViewName));
}

}  // namespace
