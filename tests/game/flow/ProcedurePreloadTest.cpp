/*
 * Runs the real boot frame by frame until the start procedure is current, and checks the values
 * and timing of the loading bar on the way. A listener stores each progress value and its frame
 * number in two parallel lists. The checks then compare neighbouring values, the distances between
 * frames and the order of two log lines.
 */
#include "game/flow/ProcedurePreload.h"

#include <gtest/gtest.h>

#include <vector>

#include "../data/SaveTestSupport.h"
#include "framework/ProcedureManager.h"
#include "game/GameRegistration.h"
#include "game/flow/ProcedureStart.h"

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

class ProcedurePreloadTest : public ::testing::Test, public savetest::EngineFixture {};

// With nothing to download the bar rises for about a second to 0.8, jumps to
// exactly 1 once the tables are reloaded, and the start follows a second later.
TEST_F(ProcedurePreloadTest, WithNothingToDownloadTheBarRisesThenTheStartFollows) {
    Chaatara::RegisterGame();
    Chaatara::BootSettings boot;
    boot.logOutputFile = false;
    Chaatara::CreateBootScene(boot);
    std::vector<float> progress;
    std::vector<int64_t> frames;
    // Added before the first frame runs, so the bar's first event is recorded too.
    GameEvent::Instance()->AddListener<float>(GameEventType::UpdateLoadingViewProgress,
                                              Orlenta::ListenerKey::Tagged(this, 1),
                                              std::function<void(float)>([&](float p) {
                                                  progress.push_back(p);
                                                  frames.push_back(engine::Time::FrameCount());
                                              }));
    auto* procedures = Orlenta::ProcedureManager::Instance();
    int64_t startFrame = -1;
    // The 400 frames are only a guard against a boot that hangs; the expected waits take about
    // 120.
    for (int i = 0; i < 400 && startFrame < 0; ++i) {
        eng->RunFrame();
        auto* start = procedures->GetProcedure<ProcedureStart>();
        if (start && procedures->CurrentProcedure() == start) startFrame = engine::Time::FrameCount();
    }
    ASSERT_GE(startFrame, 0) << "the start procedure never came";
    ASSERT_GE(progress.size(), 50u);
    // Leaves out the last value, which is the jump to 1 and is checked separately.
    for (size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    const float beforeLast = progress[progress.size() - 2];
    EXPECT_GE(beforeLast, 0.8f);
    EXPECT_LT(beforeLast, 0.82f);
    // About one second of rising, then one second of waiting after the 1.
    EXPECT_NEAR(static_cast<double>(frames[progress.size() - 2] - frames.front()), 60.0, 3.0);
    // At 60 frames a second the one-second wait is 60 frames, give or take 2.
    EXPECT_NEAR(static_cast<double>(startFrame - frames.back()), 60.0, 2.0);
    EXPECT_GE(IndexOf("预下载资源大小: 0"), 0);
    // The download size has to be known before the tables are loaded.
    EXPECT_LT(IndexOf("预下载资源大小: 0"), IndexOf("===加载配置表数据==="));
}

}  // namespace
