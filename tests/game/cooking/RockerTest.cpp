/*
 * Feeds finger positions to the grinder's crank and checks how far it turns and what it reports.
 * One test calls Circle directly with screen points, the other drags a finger with Turn and also
 * reads the grinder's fill. StartAt has to run first, as it builds both stations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TeaTestSupport.h"

namespace {

using engine::Vec2;

class RockerTest : public ::testing::Test, public teatest::TeaFixture {};

// The crank's axle is at (-6, 3), its handle 1 unit to the right.
TEST_F(RockerTest, OnlyClockwiseMovementTurnsTheCrankAndItsHandleFollowsTheFinger) {
    StartAt(1, 1);
    float reported = 0;
    int calls = 0;
    crank->SetRotateCallback([&](float a) {
        reported += a;
        ++calls;
    });
    struct Case {
        float toDegrees;  // where the finger is, anticlockwise from the handle's direction
        float turned;
    };
    // The handle keeps its angle between cases: -30 turns it 30 from 0, -90 adds 60, and the last
    // two go anticlockwise and leave it at -90.
    for (Case c : {Case{30, 0}, Case{-30, 30}, Case{-90, 60}, Case{0, 0}, Case{120, 0}}) {
        SCOPED_TRACE(c.toDegrees);
        const float before = reported;
        const float r = c.toDegrees * 3.14159265f / 180.0f;
        crank->Circle({Screen({-6 + std::cos(r), 3 + std::sin(r)}).x,
                       Screen({-6 + std::cos(r), 3 + std::sin(r)}).y, 0});
        EXPECT_NEAR(reported - before, c.turned, 0.05f);
    }
    EXPECT_EQ(calls, 2)
        << "the last finger is 150 degrees clockwise of the handle, but it went anticlockwise";
    EXPECT_NEAR(crank->GetNode()->LocalRotation(), -90, 0.05f) << "the handle points down at the finger";
    EXPECT_NEAR(crank->totalAngle, 90, 0.05f);
    const engine::Vec3 handle = crank->topTrans->Position();
    EXPECT_NEAR(handle.x, -6, 1e-3f);
    EXPECT_NEAR(handle.y, 2, 1e-3f);
}

TEST_F(RockerTest, TheTotalAngleWrapsEachFullTurnAndADroppedChainTurnsNothing) {
    StartAt(1, 1);
    Turn(-400);
    // 400 degrees wrap to 400 - 360 = 40, while the grinder counts all 400 against the 1440 of
    // four turns.
    EXPECT_NEAR(crank->totalAngle, 40, 0.5f);
    EXPECT_NEAR(grinder->curPercent, 400.0f / 1440.0f, 0.01f);
    crank->Reset();
    Turn(-90);
    // Reset drops the callback but keeps the total: 40 + 90 = 130.
    EXPECT_NEAR(crank->totalAngle, 130, 0.5f);
    EXPECT_NEAR(grinder->curPercent, 400.0f / 1440.0f, 0.01f) << "no callbacks after Reset";
}

}  // namespace
