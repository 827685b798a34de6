/*
 * Checks which view quadrant a yaw gives and what advanceFrameState changes in a game for one
 * frame. The state tests build a Scenario, load a small stage, set fields of s.game by hand and
 * then advance the game. Two conditions decide how much changes: s.game.drawn lets the camera's
 * vectors and the followed cell move, and a stage in play lets the frame counter and the goal
 * marker's spin move. The quadrant is updated with or without drawing, since input depends on it
 * too.
 */
#include "render/frame_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/scenario.h"

namespace {

struct QuadrantCase {
    const char* name;
    float yaw;
    int quadrant;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// instead of as raw bytes.
void PrintTo(const QuadrantCase& c, std::ostream* os) { *os << c.name; }

class ViewQuadrant : public testing::TestWithParam<QuadrantCase> {};

// The larger magnitude decides: a sine picks the x axis, a cosine the y axis, and a tie goes to x.
// SixtyThreeLeftTurns lies about 0.017 past a full negative turn, so its cosine is near 1 and it
// still gives kViewPlusY.
TEST_P(ViewQuadrant, FollowsTheYawsSineAndCosineAsFloats)
{
    EXPECT_EQ(viewQuadrantFor(GetParam().yaw), GetParam().quadrant);
}

constexpr float kPi = std::numbers::pi_v<float>;

// At these yaws sine and cosine round to floats of equal magnitude; the
// unrounded values are not equal.
INSTANTIATE_TEST_SUITE_P(Yaws, ViewQuadrant,
                         testing::Values(QuadrantCase{"Zero", 0.0f, kViewPlusY}, QuadrantCase{"Pi", kPi, kViewMinusY},
                                         QuadrantCase{"HalfPi", kPi / 2, kViewPlusX},
                                         QuadrantCase{"MinusHalfPi", -kPi / 2, kViewMinusX},
                                         QuadrantCase{"SixtyThreeLeftTurns", -6.299996376f, kViewPlusY},
                                         QuadrantCase{"TieQuarterPi", 0.785398185f, kViewPlusX},
                                         QuadrantCase{"TieThreeQuartersPi", 2.3561945f, kViewPlusX},
                                         QuadrantCase{"TieMinusQuarterPi", -0.785398185f, kViewMinusX},
                                         QuadrantCase{"TieMinusThreeQuartersPi", -2.3561945f, kViewMinusX}),
                         caseName);

// 3x1x2: a floor of plain blocks under an empty top layer, the goal at x 2.
const std::vector<int> kFloorStage{3, 1, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 1};
// 2x1x1 with nothing to draw: one empty cell and the goal.
const std::vector<int> kOnlyGoalStage{2, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};

// Sines of a rounded pi leave tiny remainders where the exact answer is 0, so the components are
// compared with an absolute tolerance.
void expectNear(Vec3f actual, Vec3f expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(FrameState, PlacesTheCameraBehindTheBallInEveryState)
{
    for (const GameState state : {GameState::Title, GameState::Stage, GameState::Ending}) {
        SCOPED_TRACE(static_cast<int>(state));
        Scenario s;
        s.loadStage(kFloorStage, state);
        // Without this flag the frame leaves the camera's vectors alone and the checks below would
        // read zero vectors.
        s.game.drawn = true;
        s.game.ball.position = {2.0f, 0.5f, 0.25f};
        Camera& camera = s.game.camera;
        camera.cameraYaw = kPi / 2;
        camera.cameraPitch = -kPi;
        camera.cameraDistance = 10;

        advanceFrameState(s.game);

        // Facing +x, the eye sits on the -x side at the ball's height.
        EXPECT_EQ(camera.viewQuadrant, kViewPlusX);
        EXPECT_EQ(camera.cameraTarget, s.game.ball.position);
        // The direction is (sin yaw * cos pitch, cos yaw * cos pitch, sin pitch), so here x is 1 *
        // -1 = -1. The eye is the target plus distance times direction: 2 + 10 * -1 = -8 along x.
        expectNear(camera.cameraDir, {-1.0f, 0.0f, 0.0f});
        expectNear(camera.cameraEye, {-8.0f, 0.5f, 0.25f});
    }
}

TEST(FrameState, TheCameraLooksDownAtTheStartingPitch)
{
    Scenario s;
    s.loadStage(kFloorStage);
    s.game.drawn = true;

    advanceFrameState(s.game);

    // Pitch -2: the eye is behind the ball (-y) and above it (-z).
    const Camera& camera = s.game.camera;
    // Yaw 0, pitch -2 and distance 30 are what the game holds after loading, as this test sets
    // none of them; y is cos(-2) and z is sin(-2).
    expectNear(camera.cameraDir, {0.0f, -0.41614684f, -0.90929743f});
    expectNear(camera.cameraEye, s.game.ball.position + 30.0f * camera.cameraDir);
    EXPECT_EQ(camera.viewQuadrant, kViewPlusY);
}

// The sines are kept from frame to frame, and worked out again for every
// new angle, -0 after 0 among them.
TEST(FrameState, EachTurnOfTheCameraMovesItsEye)
{
    Scenario s;
    s.loadStage(kFloorStage);
    s.game.drawn = true;
    Camera& camera = s.game.camera;
    camera.cameraPitch = 0.0f;
    struct Turn {
        float yaw;
        int quadrant;
    };
    // The last two yaws compare equal as floats though their signs differ, so kept sines that were
    // checked with == alone would be stale for -0.
    for (const Turn turn :
         {Turn{kPi / 2, kViewPlusX}, Turn{kPi, kViewMinusY}, Turn{0.0f, kViewPlusY}, Turn{-0.0f, kViewPlusY}}) {
        SCOPED_TRACE(turn.yaw);
        camera.cameraYaw = turn.yaw;
        advanceFrameState(s.game);
        EXPECT_EQ(camera.viewQuadrant, turn.quadrant);
        // At pitch 0 the direction's x is the yaw's sine, to the sign of 0.
        const auto sine = static_cast<float>(std::sin(static_cast<double>(turn.yaw)));
        EXPECT_EQ(camera.cameraDir.x, sine);
        // EXPECT_EQ takes 0 and -0 as equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(camera.cameraDir.x), std::signbit(sine));
    }
    // Only the pitch changes here, so the kept values must be renewed for a new pitch under an old
    // yaw as well.
    camera.cameraPitch = -kPi / 2;
    advanceFrameState(s.game);
    expectNear(camera.cameraDir, {0.0f, 0.0f, -1.0f});
}

// The walk keys read the quadrant in every game; the camera's vectors and
// the followed cell are only the picture's.
TEST(FrameState, AGameNothingDrawsTurnsItsQuadrantAndLeavesThePicturesCameraAlone)
{
    Scenario s;
    s.loadStage(kFloorStage, GameState::Stage);
    Camera& camera = s.game.camera;
    camera.lastBallCell = 1;
    camera.cameraYaw = kPi / 2;

    advanceFrameState(s.game);

    EXPECT_EQ(camera.viewQuadrant, kViewPlusX);
    EXPECT_EQ(camera.cameraEye, (Vec3f{}));
    EXPECT_EQ(camera.cameraDir, (Vec3f{}));
    EXPECT_EQ(camera.lastBallCell, 1);
}

// The expected value is an index into the grid's cells, with x running fastest. Cells are 2 units
// wide, so in the 3x1x2 stage a ball at (4, 0, 2) is in column 2 of layer 1: 2 + 3 * 1 = 5.
struct BallCellCase {
    const char* name;
    std::vector<int> stage;
    GameState state;
    Vec3f ballPosition;
    int32_t expected;
};

void PrintTo(const BallCellCase& c, std::ostream* os) { *os << c.name; }

class LastBallCell : public testing::TestWithParam<BallCellCase> {};

TEST_P(LastBallCell, FollowsTheBallWhileThereIsABlockToDraw)
{
    const BallCellCase& c = GetParam();
    Scenario s;
    s.loadStage(c.stage, c.state);
    s.game.drawn = true;
    // No ball position in the cases falls in cell 1, so a result of 1 shows that the old value was
    // kept.
    s.game.camera.lastBallCell = 1;
    s.game.ball.position = c.ballPosition;

    advanceFrameState(s.game);

    EXPECT_EQ(s.game.camera.lastBallCell, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastBallCell,
    testing::Values(BallCellCase{"InsideTheGrid", kFloorStage, GameState::Stage, {4.0f, 0.0f, 2.0f}, 5},
                    BallCellCase{"OnTheTitleToo", kFloorStage, GameState::Title, {0.0f, 0.0f, 2.0f}, 3},
                    BallCellCase{"OutsideKeepsTheLastCell", kFloorStage, GameState::Stage, {0.0f, 0.0f, 9.0f}, 1},
                    BallCellCase{"NothingToDrawKeepsIt", kOnlyGoalStage, GameState::Stage, {0.0f, 0.0f, 0.0f}, 1}),
    caseName);

TEST(FrameState, OnlyAStageInPlayCountsFramesAndSpinsTheMarker)
{
    struct Case {
        GameState state;
        bool inPlay;
    };
    for (const Case c : {Case{GameState::Stage, true}, Case{GameState::OpenedStage, true},
                         Case{GameState::Title, false}, Case{GameState::Ending, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Scenario s;
        s.loadStage(kFloorStage, c.state);
        s.game.ballMesh.frameCounter = 7;
        // The sum is formed in double: in float it would round to 0.101000011.
        s.game.goalMarker.spinAngle = 0x1.06254p-10f;

        advanceFrameState(s.game);

        EXPECT_EQ(s.game.ballMesh.frameCounter, c.inPlay ? 8 : 7);
        // A frame in play adds 0.1 to a start of about 0.001. The start is written in hex to fix
        // its exact bits, because the check is about how the sum rounds.
        EXPECT_EQ(s.game.goalMarker.spinAngle, c.inPlay ? 0.101000004f : 0x1.06254p-10f);
    }
}

TEST(FrameState, TheFrameCounterWrapsWithoutBreakingItsCycle)
{
    Scenario s;
    s.loadStage(kFloorStage);
    int32_t& counter = s.game.ballMesh.frameCounter;
    // The third plain increment from here would pass the largest int32_t, and signed overflow is
    // undefined, so five frames must include a wrap.
    counter = std::numeric_limits<int32_t>::max() - 2;

    for (int frame = 0; frame < 5; ++frame) {
        const int32_t before = counter;
        advanceFrameState(s.game);
        SCOPED_TRACE(testing::Message() << "from " << before);
        EXPECT_GE(counter, 0);
        // The wrap has to land on the next step of the cycle: a remainder of kFrameCounterCycle -
        // 1 is followed by 0, others grow by 1.
        EXPECT_EQ(counter % kFrameCounterCycle, (before % kFrameCounterCycle + 1) % kFrameCounterCycle);
    }
    // Ending below the start value shows that the wrap really took place in the loop.
    EXPECT_LT(counter, std::numeric_limits<int32_t>::max() - 2);
}

}  // namespace
