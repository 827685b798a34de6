/*
 * Plays whole jumps through the key handlers and the game tick and checks where the ball lands. In
 * jump mode a walk key only sets jumpState to 1, a request; the next tick turns it into 2, a jump
 * in flight, or back to 0 when the ground below does not allow one. Landing also returns it to 0.
 * Layers are listed from the top and z grows downward, so a higher ball has a smaller z.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenario/ball_play.h"
#include "support/case_name.h"

namespace {

void enterJumpMode(Scenario& s) { onKeyDown(s.game, 'x'); }

TEST(BallJump, FromALevelFloorLandsExactlyOnTheNextCentre)
{
    Scenario s;
    s.loadStage(stageRows({"....", "####"}));
    comeToRest(s);
    enterJumpMode(s);
    const unsigned char key = pressWalk(s, kMovePlusX);
    float highest = s.game.ball.position.z;
    // At 0.05833333 a tick, 34 ticks bring x to about 1.9833. A 35th full step would overshoot to
    // 2.0417, so the exact 2 checked after it shows that landing snaps the ball to the centre.
    for (int t = 0; t < 34; ++t) {
        s.tick();
        highest = std::min(highest, s.game.ball.position.z);
        EXPECT_EQ(s.game.jumpState, 2) << "tick " << t;
    }
    EXPECT_NEAR(0.5f - highest, 2.89f, 1e-4f);
    EXPECT_NEAR(s.game.ball.position.z, 0.5f, 1e-5f);
    EXPECT_NEAR(s.game.ball.position.x, 34 * 0.05833333f, 1e-4f);
    s.tick();
    EXPECT_EQ(s.game.jumpState, 0);
    EXPECT_EQ(s.game.moveDir, kMoveNone);
    EXPECT_EQ(s.game.ball.position, (Vec3f{2, 0, 0.5f}));
    EXPECT_EQ(s.game.ball.velocity.x, 0.0f);
    // Once the key is let go the ball is already on its centre.
    onKeyUp(s.game, key);
    s.tick();
    expectSettledAt(s, 2.0f);
}

TEST(BallJump, OntoABlockOneLevelHigherLandsOnItsTop)
{
    Scenario s;
    s.loadStage(stageRows({"....", ".#..", "####"}, {0, 0, 1}));
    comeToRest(s);
    enterJumpMode(s);
    pressWalk(s, kMovePlusX);
    // Turns the request into a flight; while jumpState is still 1 the loop below would end before
    // its first pass.
    s.tick();
    for (int t = 0; t < 60 && s.game.jumpState == 2; ++t) {
        s.tick();
    }
    EXPECT_EQ(s.game.jumpState, 0);
    EXPECT_EQ(s.game.ball.position, (Vec3f{2, 0, 0.5f}));
}

struct DroppedJumpCase {
    const char* name;
    std::vector<std::string> layers;
    std::optional<std::array<int, 3>> goal;
    // Runs after the stage is loaded and before any key, so it can alter single cells.
    std::function<void(Scenario&)> prepare;
    int jumpState;
};

void PrintTo(const DroppedJumpCase& c, std::ostream* os) { *os << c.name; }

class JumpRequest : public ::testing::TestWithParam<DroppedJumpCase> {};

// The ball starts on its cell centre, 0.5 above where it would rest.
TEST_P(JumpRequest, StartsOnlyOverStillSolidGround)
{
    const DroppedJumpCase& c = GetParam();
    Scenario s;
    s.loadStage(stageRows(c.layers, {0, 0, 0}, c.goal));
    c.prepare(s);
    enterJumpMode(s);
    pressWalk(s, kMovePlusX);
    ASSERT_EQ(s.game.jumpState, 1);
    s.tick();
    EXPECT_EQ(s.game.jumpState, c.jumpState);
    if (c.jumpState == 0) {
        EXPECT_EQ(s.game.ball.position.x, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JumpRequest,
    ::testing::Values(
        DroppedJumpCase{"SolidFloor", {"...", "###"}, std::nullopt, [](Scenario&) {}, 2},
        DroppedJumpCase{
            "MovingElevator", {"...", "b##"}, std::nullopt, [](Scenario& s) { s.cell(0, 0, 1).liftDir = 1; }, 0},
        DroppedJumpCase{"GoalCellBelow", {"...", ".##"}, std::array<int, 3>{0, 0, 1}, [](Scenario&) {}, 0},
        DroppedJumpCase{"NothingBelow", {"...", ".##"}, std::nullopt, [](Scenario&) {}, 0}),
    caseName);

}  // namespace
