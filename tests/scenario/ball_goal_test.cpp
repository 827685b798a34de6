/*
 * Plays a ball onto a goal cell and out of the world through the real key handlers and tick, then
 * checks what the game does next. Reaching the goal starts goalTimer at 1 and holds the ball; once
 * the timer has run to 200, the next tick asks for a 2000 ms wait, after which the next stage is
 * loaded. GoalPauseScenario carries a game up to that wait and spreads it over ticks, so tests can
 * act while it runs.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "scenario/ball_play.h"
#include "world/game_flow.h"

namespace {

TEST(BallGoal, CapturesTheBallHoldsItAndAdvancesAfterTheSequence)
{
    Scenario s;
    // The goal is cell 1 and cells lie 2 units apart, so the held ball is expected at x 2.
    s.folder.write("STAGE/1.dat", stageRows({"..", "##"}, {0, 0, 0}, std::array<int, 3>{1, 0, 0}));
    // Stage 2 is three cells wide against two on stage 1, so dimX tells which grid is loaded.
    s.folder.write("STAGE/2.dat", stageRows({"...", "###"}));
    s.game.currentStage = 1;
    loadCurrentStage(s.game);
    ASSERT_EQ(s.game.state, GameState::Stage);
    comeToRest(s);
    pressWalk(s, kMovePlusX);
    for (int t = 0; t < 50 && s.game.goalTimer == 0; ++t) {
        s.tick();
    }
    ASSERT_EQ(s.game.goalTimer, 1);
    EXPECT_EQ(s.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Goal});
    // The ball is held on the cell centre, z 0, and not at its resting height of 0.5.
    EXPECT_EQ(s.game.ball.position, (Vec3f{2, 0, 0}));
    EXPECT_EQ(s.game.ball.velocity, (Vec3f{0, 0, 0}));
    EXPECT_EQ(s.game.moveDir, kMoveNone);
    EXPECT_EQ(s.game.moving, 0);

    // The capturing tick left the timer at 1, so 199 more bring it to 200 with no wait requested
    // yet.
    s.tick(199);
    EXPECT_EQ(s.game.goalTimer, 200);
    EXPECT_EQ(s.game.ball.position, (Vec3f{2, 0, 0}));
    EXPECT_EQ(s.game.currentStage, 1);
    EXPECT_EQ(s.platform.waitedMs, 0u);

    s.tick();
    EXPECT_EQ(s.platform.waitedMs, 2000u);
    EXPECT_EQ(s.game.currentStage, 2);
    EXPECT_EQ(s.game.goalTimer, 0);
    EXPECT_EQ(s.game.grid.dims.dimX, 3);
    EXPECT_EQ(s.game.ball.position, (Vec3f{0, 0, 0}));
    EXPECT_EQ(std::count(s.platform.playedSounds.begin(), s.platform.playedSounds.end(), SoundEffect::Goal), 1);
}

// Two stages, the ball one cell west of the goal on the first; the game's
// clock is real, so the goal pause takes its time in ticks.
struct GoalPauseScenario {
    Scenario s;

    GoalPauseScenario()
    {
        // With waits that last, the 2000 ms pause takes 200 ticks of 10 ms instead of ending
        // inside the tick that asks for it.
        s.platform.waitsPassAtOnce = false;
        s.folder.write("STAGE/1.dat", stageRows({"..", "##"}, {0, 0, 0}, std::array<int, 3>{1, 0, 0}));
        s.folder.write("STAGE/2.dat", stageRows({"...", "###"}));
        loadCurrentStage(s.game);
    }

    // Walks onto the goal and runs its sequence up to the tick that pauses.
    void reachThePause()
    {
        comeToRest(s);
        pressWalk(s, kMovePlusX);
        for (int t = 0; t < 50 && s.game.goalTimer == 0; ++t) {
            s.tick();
        }
        ASSERT_EQ(s.game.goalTimer, 1);
        // The total keeps growing across pauses and a test may come here twice, so only the
        // increase is checked.
        const uint32_t waited = s.platform.waitedMs;
        s.tick(200);
        ASSERT_EQ(s.platform.waitedMs, waited + 2000u);
    }
};

TEST(BallGoal, ThePauseKeepsTheWindowDrawingAndAnsweringWhileNothingMoves)
{
    GoalPauseScenario g;
    g.reachThePause();
    Scenario& s = g.s;
    const Vec3f ball = s.game.ball.position;
    const int goalTimer = s.game.goalTimer;
    const int redisplays = s.platform.redisplayRequests;
    const float yaw = s.game.camera.cameraYaw;

    // A key pressed during the pause must still turn the camera, while ball, timer and stage stay
    // as they were.
    onSpecialKey(s.game, kSpecialKeyLeft);
    s.tick(199);

    EXPECT_EQ(s.game.currentStage, 1);
    EXPECT_EQ(s.game.ball.position, ball);
    EXPECT_EQ(s.game.goalTimer, goalTimer);
    EXPECT_EQ(s.platform.redisplayRequests, redisplays + 199);
    EXPECT_NE(s.game.camera.cameraYaw, yaw);

    s.tick();
    EXPECT_EQ(s.game.currentStage, 2);
    EXPECT_EQ(s.game.grid.dims.dimX, 3);
    EXPECT_EQ(s.platform.waitedMs, 2000u);
}

TEST(BallGoal, ARestartDuringThePauseEndsItAndTheNextGoalPausesInFull)
{
    GoalPauseScenario g;
    g.reachThePause();
    Scenario& s = g.s;
    s.tick(50);

    // The first pause still had 150 ticks to go; none of that may shorten or lengthen the second
    // one, which must again last 200.
    onMainMenu(s.game, 1);
    g.reachThePause();
    s.tick(199);
    EXPECT_EQ(s.game.currentStage, 1);
    s.tick();
    EXPECT_EQ(s.game.currentStage, 2);
}

TEST(BallOutOfWorld, RestartsTheStageAsSoonAsItPassesTheBound)
{
    Scenario s;
    s.loadStage(stageRows({"..", "#."}), GameState::OpenedStage);
    s.game.openedFileMode = true;
    comeToRest(s);
    onKeyDown(s.game, 'x');
    pressWalk(s, kMovePlusX);
    // The restart shows as a jump back up of far more than the ball rose.
    float z = s.game.ball.position.z;
    float vz = s.game.ball.velocity.z;
    // z and vz keep the values from before the latest tick, so after the loop they describe the
    // step that triggered the restart.
    for (int t = 0; t < 500 && s.game.ball.position.z > z - 50.0f; ++t) {
        z = s.game.ball.position.z;
        vz = s.game.ball.velocity.z;
        ASSERT_LE(z, 100.0f);
        s.tick();
    }
    // Restarted in the tick whose step carried the ball past z = 100.
    EXPECT_GT(z + vz + 0.02f, 100.0f);
    EXPECT_EQ(s.game.ball.position, (Vec3f{0, 0, 0}));
    EXPECT_EQ(s.game.ball.velocity, (Vec3f{0, 0, 0}));
    EXPECT_EQ(s.game.candidateBall.velocity, (Vec3f{0, 0, 0}));
    EXPECT_EQ(s.game.jumpState, 0);
    EXPECT_EQ(s.game.moveDir, kMoveNone);
    EXPECT_EQ(s.game.moving, 0);
    EXPECT_EQ(s.game.state, GameState::OpenedStage);
}

}  // namespace
