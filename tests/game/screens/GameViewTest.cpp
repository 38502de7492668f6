// The game screen and the day result over the real boot and the shipped
// Game scene: pause holds the day, resume lets it run, restart starts the
// day afresh with nothing left of the old one, exit and close go back to the
// main screen once however often they are tapped and with time running, the
// app going to the background pauses the day, and the result's texts.
#include <gtest/gtest.h>

#include <string>

#include "../data/SaveTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/ProcedureManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameRegistration.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/GameController.h"
#include "game/flow/ProcedureGame.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/SceneUtility.h"
#include "game/screens/GameCompleteView.h"
#include "game/screens/GameView.h"

namespace {

using namespace Chaatara::Game;
using Orlenta::ProcedureManager;
using Orlenta::UIManager;

// Each test boots anew and begins inside a running day, so the log already holds two scene changes
// before the test's own steps.
class GameViewTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    void SetUp() override {
        Chaatara::RegisterGame();
        Chaatara::BootSettings boot;
        boot.logOutputFile = false;
        ASSERT_NE(Chaatara::CreateBootScene(boot), nullptr);
        ASSERT_TRUE(RunUntil([] { return Current<ProcedureMain>(); }, 900))
            << "never reached the main screen";
        SceneUtility::EnterGameScene();
        // All three are awaited because the tests use Controller() and View() without null checks.
        // On a timeout the message names those that did appear, followed by the captured log.
        ASSERT_TRUE(RunUntil([] { return Controller() && View() && Current<ProcedureGame>(); }, 900))
            << (Controller() ? "controller " : "") << (View() ? "view " : "")
            << (Current<ProcedureGame>() ? "game" : "") << Dump();
    }
    // The time scale is static and outlives the fixture. A test that ends paused, as the
    // background one does, would otherwise hand a stopped clock to the next boot.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    template <class P>
    static bool Current() {
        ProcedureManager* m = ProcedureManager::Instance();
        return m && m->GetProcedure<P>() && m->CurrentProcedure() == m->GetProcedure<P>();
    }
    template <class F>
    bool RunUntil(F done, int maxFrames) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds runs no frame and one met by the final frame still counts.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            eng->RunFrame();
        }
        return done();
    }
    void Seconds(float s) {
        // Assumes 60 frames to the second. Adding 0.5 rounds to the nearest frame, so 2.1 s gives
        // 126 frames even if the float product falls just below that.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) eng->RunFrame();
    }
    static GameController* Controller() { return GameController::Current(); }
    static GameView* View() { return UIManager::Instance()->GetView<GameView>("GameView"); }
    static std::string TimeText() {
        GameView* v = View();
        engine::Label* l = v ? v->limitTimeText.Get() : nullptr;
        return l ? l->Text() : std::string("?");
    }
    std::string Dump() const {
        std::string out;
        for (const auto& l : lines) out += l.text + "\n";
        return out;
    }
    // Counts the log lines written on entering the scene-change procedure since the boot. A test
    // that leaves the day once therefore expects 3: boot to main, main to the day, and its own.
    size_t SceneChanges() const { return Find("===进入流程【ProcedureChangeScene】===").size(); }
};

TEST_F(GameViewTest, PauseHoldsTheClockAndResumeLetsItRun) {
    Seconds(3);
    GameView* view = View();
    view->OnClickPause();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(view->IsPauseWindowShown());
    const std::string held = TimeText();
    // Frames go on running here; only the scaled time stands still, so the clock text must not
    // move over 600 of them.
    Seconds(10);
    EXPECT_EQ(TimeText(), held);
    view->OnClickResume();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(view->IsPauseWindowShown());
    // A little over two seconds, so that the shown second changes wherever within a second the
    // pause fell.
    Seconds(2.1f);
    EXPECT_NE(TimeText(), held);
}

TEST_F(GameViewTest, RestartStartsTheDayAfreshWithNoCustomerOfTheOldDay) {
    GameController* old = Controller();
    // Allows up to 30 seconds of play for a customer to reach a spot, as the checks on the old
    // day's customer need a real one.
    ASSERT_TRUE(RunUntil([] { return !CustomerManager::Instance()->CustomersAtSpots().empty(); }, 60 * 30));
    engine::Ref<Customer> oldCustomer(CustomerManager::Instance()->CustomersAtSpots().front());
    View()->OnClickPause();
    View()->OnClickRestart();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    View()->OnClickRestart();  // a second tap asks for nothing more
    engine::Ref<GameController> oldRef(old);
    // The old controller has to be gone first: right after the taps the old day's controller and
    // view still satisfy the other conditions, and the wait would end before the restart. The Ref
    // reads null once its object is destroyed, which a raw pointer could not tell.
    ASSERT_TRUE(
        RunUntil([&] { return !oldRef.Get() && Controller() && View() && Current<ProcedureGame>(); }, 900));
    EXPECT_EQ(SceneChanges(), 3u) << "boot to main, main to the day, then one restart";
    EXPECT_EQ(oldCustomer.Get(), nullptr);
    EXPECT_TRUE(CustomerManager::Instance()->CustomersAtSpots().empty());
    EXPECT_EQ(Controller()->GetCoins(), 0);
    EXPECT_FALSE(View()->IsPauseWindowShown());
    EXPECT_EQ(TimeText(), "01:30");
    // One full second and a margin of six frames: enough for a single step from 01:30 to 01:29,
    // too short for a second one.
    Seconds(1.1f);
    EXPECT_EQ(TimeText(), "01:29");
}

TEST_F(GameViewTest, ExitFromThePauseRunsTimeAgainAndLeavesOnce) {
    View()->OnClickPause();
    View()->OnClickExit();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    View()->OnClickExit();
    // Play stops with the tap itself; no frame has run yet, so the day's controller can still be
    // asked.
    EXPECT_FALSE(Controller()->IsPlaying());
    ASSERT_TRUE(RunUntil([] { return Current<ProcedureMain>(); }, 900));
    EXPECT_EQ(SceneChanges(), 3u);
    EXPECT_TRUE(UIManager::Instance()->IsOpen("MainView"));
}

TEST_F(GameViewTest, TheAppGoingToTheBackgroundPausesTheDayBehindThePauseWindow) {
    // Saves may already be in the log from the boot, so only growth over this count shows that
    // going to the background wrote one.
    const size_t saves = Find("保存存档数据").size();
    eng->SendApplicationPause(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(View()->IsPauseWindowShown());
    EXPECT_GT(Find("保存存档数据").size(), saves);
    eng->SendApplicationPause(false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the player resumes";
}

TEST_F(GameViewTest, TheResultOpensAtTheEndAndClosingItOnceGoesBackWithTimeRunning) {
    Seconds(12);  // a customer or two at the counter
    // The rest of the day's seconds at once.
    for (int i = 0; i < 90 && !Controller()->IsComplete(); ++i) Controller()->TickClock(1.0f);
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->IsOpen("GameCompleteView"); }, 120));
    EXPECT_TRUE(Controller()->IsComplete());
    // The day must end a single time, though its clock was driven partly by frames and partly by
    // direct ticks.
    EXPECT_EQ(Find("[Day]: day 1 over").size(), 1u);
    View()->OnClickPause();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "no pause once the day is over";
    // Has to be ignored as well once the day is over: a restart here would add a scene change and
    // break the count of 3 at the end.
    View()->OnClickRestart();
    Seconds(0.5f);
    auto* result = UIManager::Instance()->GetView<GameCompleteView>("GameCompleteView");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->_txtDay.Get()->Text(), "1");
    EXPECT_EQ(result->_txtPlayTime.Get()->Text(), "01:30");
    EXPECT_EQ(result->_txtRevenue.Get()->Text(), std::to_string(Controller()->GetCoins()));
    // Stops time by hand, since pausing no longer works at this point, to show that closing the
    // result sets it running again.
    engine::Time::SetTimeScale(0.0f);
    result->CloseSelf();
    // The second close comes before any frame has run and must not ask for another change of
    // scene.
    result->CloseSelf();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(RunUntil([] { return Current<ProcedureMain>(); }, 900));
    EXPECT_EQ(SceneChanges(), 3u);
}

TEST(GameCompleteViewTest, PlayTimeShowsMinutesAndSecondsOfTheSpan) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and shows "02:05".
    // A negative span shows as zero.
    for (const Case& c : {Case{90, "01:30"}, Case{75, "01:15"}, Case{3725, "02:05"}, Case{0, "00:00"},
                          Case{59, "00:59"}, Case{-4, "00:00"}})
        EXPECT_EQ(FormatMinutesSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
