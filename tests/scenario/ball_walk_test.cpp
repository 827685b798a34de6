/*
 * Checks how a walk along the floor starts, ends and settles. Cells are 2 units wide with centres
 * at x 0, 2 and so on, so the border between the first two lies at x 1. Where the ball is when the
 * walk ends decides which centre it settles on, and it must stop there exactly, with no drift
 * afterwards.
 */
#include <gtest/gtest.h>

#include "scenario/ball_play.h"

namespace {

TEST(BallOnFloor, StaysExactlyAtRestHeightWhileGravityPressesIt)
{
    Scenario s;
    s.loadStage(stageRows({".", "#"}));
    comeToRest(s);
    // The velocity settles where v = -0.6 (v + 0.02), so v = -0.012 / 1.6 = -0.0075; the remaining
    // error shrinks by 0.6 a tick.
    for (int t = 0; t < 50; ++t) {
        s.tick();
        ASSERT_EQ(s.game.ball.position, (Vec3f{0, 0, 0.5f})) << "tick " << t;
    }
    // The velocity left after each step approaches v = -0.6 (v + 0.02).
    EXPECT_NEAR(s.game.ball.velocity.z, -0.0075f, 1e-6f);
    EXPECT_EQ(s.game.ball.velocity.x, 0.0f);
}

TEST(BallWalk, TenTicksHeldThenReleasedEndsExactlyOnTheNextCentre)
{
    Scenario s;
    s.loadStage(stageRows({"....", "####"}));
    comeToRest(s);
    const unsigned char key = pressWalk(s, kMovePlusX);
    float previousX = s.game.ball.position.x;
    for (int t = 0; t < 10; ++t) {
        s.tick();
        const float step = s.game.ball.position.x - previousX;
        EXPECT_GT(step, 0.0f) << "tick " << t;
        EXPECT_LE(step, 0.14142f + 1e-6f) << "tick " << t;
        previousX = s.game.ball.position.x;
    }
    // Past the border at x 1, so the release carries the ball on to x 2, and still more than one
    // step short of that centre.
    EXPECT_GT(s.game.ball.position.x, 1.0f);
    EXPECT_LT(s.game.ball.position.x, 1.86f);
    onKeyUp(s.game, key);
    s.tick(10);
    expectSettledAt(s, 2.0f);
    EXPECT_EQ(s.game.ball.position.y, 0.0f);
    s.tick(5);
    EXPECT_EQ(s.game.ball.position, (Vec3f{2, 0, 0.5f}));
}

TEST(BallWalk, ReleasedBeforeLeavingItsCellReturnsToItsCentre)
{
    Scenario s;
    s.loadStage(stageRows({"...", "###"}));
    comeToRest(s);
    const unsigned char key = pressWalk(s, kMovePlusX);
    // One step is at most about 0.141, so the ball is still well inside its first cell.
    s.tick();
    onKeyUp(s.game, key);
    s.tick();
    expectSettledAt(s, 0.0f);
}

TEST(BallWalk, OffAnEdgeEndsTheWalkAndDropsFromTheNextCentre)
{
    Scenario s;
    s.loadStage(stageRows({"...", "#.."}));
    comeToRest(s);
    pressWalk(s, kMovePlusX);
    // The walk ends in the first tick that starts over the empty cell.
    float startX = 0.0f;
    while (s.game.keyReleased == 0) {
        startX = s.game.ball.position.x;
        s.tick();
        // Also ends the loop if a tick that began at or past the border leaves the walk running.
        ASSERT_TRUE(startX < 1.0f || s.game.keyReleased == 1) << "the walk goes on past the edge";
    }
    EXPECT_GE(startX, 1.0f);
    EXPECT_EQ(s.game.moving, 0);
    while (s.game.moveDir != kMoveNone) {
        ASSERT_LT(s.game.ball.position.x, 2.0f) << "the ball passes the centre without settling";
        s.tick();
    }
    EXPECT_EQ(s.game.ball.position.x, 2.0f);
    EXPECT_EQ(s.game.ball.velocity.x, 0.0f);
    // From the centre it falls straight down.
    const float z = s.game.ball.position.z;
    // From a standstill, ten ticks gaining 0.02 each fall 0.02 * 55 = 1.1, just over the unit
    // asked for.
    s.tick(10);
    EXPECT_EQ(s.game.ball.position.x, 2.0f);
    EXPECT_GT(s.game.ball.position.z, z + 1.0f);
}

}  // namespace
