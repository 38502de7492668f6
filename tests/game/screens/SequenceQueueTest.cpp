// Tween sequences played one after another on the game's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/core/EngineTestSupport.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/screens/SequenceQueue.h"

namespace {

using Chaatara::Game::SequenceQueue;

// 20 frames a second: each frame is exactly 0.05 s.
class SequenceQueueTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(0.05);
    engine::Scene* scene = e->Scenes().CreateScene("Queue");
    std::vector<std::pair<std::string, double>> marks;

    // A sequence of `seconds` that notes when it starts and when it ends.
    engine::Sequence Timed(const std::string& name, float seconds) {
        return engine::Tweens::MakeSequence()
            .AppendCallback(
                [this, name] { marks.emplace_back(name + " start", engine::Time::TimeSinceStart()); })
            .AppendInterval(seconds)
            .AppendCallback(
                [this, name] { marks.emplace_back(name + " end", engine::Time::TimeSinceStart()); });
    }
    void Frames(int n) { testsupport::RunFrames(*e, n); }
};

TEST_F(SequenceQueueTest, SequencesPlayOneAfterAnotherAndTheQueueIsIdleAfterTheirLengths) {
    SequenceQueue queue;
    ASSERT_TRUE(queue.Append(Timed("a", 0.5f)));
    // Appended and paused: nothing plays before Play.
    Frames(4);
    EXPECT_TRUE(marks.empty());
    ASSERT_TRUE(queue.AppendAndPlay(Timed("b", 1.0f)));
    const double started = engine::Time::TimeSinceStart();
    // A second Play while playing starts no second run.
    queue.Play();
    Frames(40);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].first, "a start");
    EXPECT_EQ(marks[2].first, "b start");
    EXPECT_NEAR(marks[2].second - marks[0].second, 0.5, 0.051);
    EXPECT_NEAR(marks[3].second - marks[2].second, 1.0, 0.051);
    EXPECT_NEAR(marks[0].second - started, 0.0, 0.051);
    EXPECT_FALSE(queue.IsPlaying());
}

TEST_F(SequenceQueueTest, ASequenceThatLoopsForEverIsRefusedWithAnErrorLine) {
    std::vector<std::string> lines;
    const int receiver =
        engine::Log::AddReceiver([&](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::Error) lines.emplace_back(m);
        });
    SequenceQueue queue;
    EXPECT_FALSE(queue.AppendAndPlay(Timed("forever", 0.5f).SetLoops(-1)));
    engine::Log::RemoveReceiver(receiver);
    EXPECT_EQ(queue.Waiting(), 0u);
    EXPECT_FALSE(queue.IsPlaying());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("无限循环"), std::string::npos) << lines[0];
    // The queue still plays what comes after.
    ASSERT_TRUE(queue.AppendAndPlay(Timed("next", 0.2f)));
    Frames(8);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].first, "next start");
}

}  // namespace
