/*
 * Collides the ball with small stages one step at a time and checks where the first touch leaves
 * it, how its velocity is reflected and what the struck block does. The helper collideFrom builds
 * the state for a step and calls collideBall; the results are then read from the candidate ball,
 * the hit cell, the cells of the grid and the recorded sounds. Sounds pass through gates that
 * depend on the scenario's clock, so StrikeScenario moves the clock on before the first strike and
 * the gate tests advance it between strikes. Stages list their layers from the top down, cells are
 * 2 apart and z grows downwards.
 */
#include <array>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/collide_ball.h"
#include "support/case_name.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

namespace {

using Coords = std::array<int32_t, 3>;

constexpr Vec3f kWalkPlusX{0.14142f, 0.0f, 0.0f};
// On the floor of a three-layer stage, 0.05 above rest, 0.6 from a block at x 1.
constexpr Vec3f kBesideBlock{0.4f, 0.0f, 2.45f};

// Compares by component with a small absolute tolerance, because the touch point and the reflected
// speed are computed in float and need not match the decimal literals exactly.
void expectNear(Vec3f actual, Vec3f expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    EXPECT_NEAR(actual.z, expected.z, 1e-6f);
}

// Sets the ball moving and prepares the candidate and the neighbourhood as a
// ball step does before it collides.
void collideFrom(Scenario& s, Vec3f position, Vec3f velocity)
{
    Ball& ball = s.game.ball;
    ball.position = position;
    ball.velocity = velocity;
    // Only the candidate's position is prepared. Its velocity is written by collideBall even when
    // nothing is touched, as the NothingNear case shows.
    s.game.candidateBall.position = position + velocity;
    // The vertex comes from where the ball is heading, not from where it stands, and must be set
    // before the neighbour cells are gathered: that call receives nothing but the ball and the
    // grid.
    ball.gridVertex() = nearestGridVertex(s.game.candidateBall.position);
    updateNeighbourCells(ball, s.game.grid);
    collideBall(s.game);
}

int32_t indexOf(const Scenario& s, Coords c) { return cellIndex(s.game.grid.dims, c[0], c[1], c[2]); }

// A scenario whose gates all pass on the first strike.
struct StrikeScenario : Scenario {
    explicit StrikeScenario(const std::vector<std::string>& layers)
    {
        loadStage(stageRows(layers));
        // The green gate opens after more than 700 ms, and the stop gate is shut at 200 ms and
        // open at 251, so 1000 ms clears both.
        platform.advanceClock(1000);
    }
};

struct MotionCase {
    const char* name;
    std::vector<std::string> layers;
    Vec3f position;
    Vec3f velocity;
    // Empty means that no block is touched, which the test expects to see as a hitCell of -1.
    std::optional<Coords> hit;
    Vec3f candidatePosition;
    Vec3f candidateVelocity;
    // The default is a callable that does nothing, because the test calls prepare for every case
    // and an empty std::function would throw.
    std::function<void(Scenario&)> prepare = [](Scenario&) {};
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class CollideBallMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(CollideBallMotion, StopsAtTheFirstBlockTouchedAndReflectsOffIt)
{
    const MotionCase& c = GetParam();
    StrikeScenario s(c.layers);
    // Changes to cells have to be made before the collision and after the constructor, which loads
    // the stage.
    c.prepare(s);
    collideFrom(s, c.position, c.velocity);
    EXPECT_EQ(s.game.ball.hitCell, c.hit ? indexOf(s, *c.hit) : -1);
    expectNear(s.game.candidateBall.position, c.candidatePosition);
    expectNear(s.game.candidateBall.velocity, c.candidateVelocity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollideBallMotion,
    ::testing::Values(
        MotionCase{
            "NothingNear", {".", "#"}, {0, 0, -1}, {0.1f, 0, 0.05f}, std::nullopt, {0.1f, 0, -0.95f}, {0.1f, 0, 0.05f}},
        // Falls 0.3 onto the face 0.8 below: touches after 0.3 at rest height,
        // the normal part reversed and scaled by 0.6.
        MotionCase{
            "FallOntoFloor", {".", "#"}, {0, 0, 0.2f}, {0, 0, 0.3f}, Coords{0, 0, 1}, {0, 0, 0.5f}, {0, 0, -0.18f}},
        MotionCase{"FastLandingJustAboveRest",
                   {".", "#"},
                   {0, 0, 0.45f},
                   {0, 0, 0.3f},
                   Coords{0, 0, 1},
                   {0, 0, 0.5f},
                   {0, 0, -0.18f}},
        // Gravity's press into the floor is reflected but is no strike.
        MotionCase{
            "RestingOnFloor", {".", "#"}, {0, 0, 0.5f}, {0, 0, 0.02f}, Coords{0, 0, 1}, {0, 0, 0.5f}, {0, 0, -0.012f}},
        MotionCase{"WalkIntoSide",
                   {"..", ".#", "##"},
                   kBesideBlock,
                   kWalkPlusX,
                   Coords{1, 0, 1},
                   {0.5f, 0, 2.45f},
                   {-0.084852f, 0, 0}},
        // Both floor blocks touch at the seam x = 1 at the same distance.
        MotionCase{"EqualDistanceKeepsEarlierNeighbour",
                   {"..", "##"},
                   {1, 0, 0.2f},
                   {0, 0, 0.3f},
                   Coords{0, 0, 1},
                   {1, 0, 0.5f},
                   {0, 0, -0.18f}},
        MotionCase{"GoalCellIsPassedThrough",
                   {".", "#"},
                   {0, 0, 0.2f},
                   {0, 0, 0.3f},
                   std::nullopt,
                   {0, 0, 0.5f},
                   {0, 0, 0.3f},
                   [](Scenario& s) { s.cell(0, 0, 1).ghost = 1; }},
        // A block rising from layer 2 has its top at z 2; the marked cell in
        // layer 1 stands for it although layer 2 is outside the neighbourhood.
        MotionCase{"RisingBlockIsFoundThroughItsMark",
                   {"..", "..", "#."},
                   {0, 0, 1.3f},
                   {0, 0, 0.3f},
                   Coords{0, 0, 2},
                   {0, 0, 1.5f},
                   {0, 0, -0.18f},
                   [](Scenario& s) {
                       // Blocks of layer 2 are normally centred at z 4, so this one has risen by 1
                       // and the rest height on it is 1.5. The hit must name the block's own cell,
                       // (0, 0, 2), not the marked cell above it.
                       s.cell(0, 0, 2).centre.z = 3.0f;
                       // A mark of 1 refers the ball to the block rising from below, whereas -1,
                       // used in the next case, makes the empty cell itself solid.
                       s.cell(0, 0, 1).liftMark = 1;
                   }},
        MotionCase{"EmptyCellMarkedMinusOneIsSolid",
                   {"..", "..", "##"},
                   {0, 0, 0.2f},
                   {0, 0, 0.3f},
                   Coords{0, 0, 1},
                   {0, 0, 0.5f},
                   {0, 0, -0.18f},
                   [](Scenario& s) { s.cell(0, 0, 1).liftMark = -1; }}),
    caseName);

struct StrikeCase {
    const char* name;
    std::vector<std::string> layers;
    std::vector<SoundEffect> sounds;
    // The default of -1 is what blocks without a hit count hold; an unbroken red block starts at
    // 2.
    int hitsLeft = -1;  // of the struck block at (1, 0, layer above the floor)
    int slideDir = kSlideAtRest;
    // Becomes 1 when a push is refused because of what is stacked on the green block. The other
    // refusals leave it at 0.
    int pushBlocked = 0;
    // Side strikes also depend on height above the floor: at 2.41 the ball is 0.09 above rest and
    // strikes, at 2.35 it is 0.15 above and the touch stays silent.
    Vec3f position = kBesideBlock;
    // A case that changes the speed must still reach the block. GlancingRedIsNoStrike goes from
    // 0.45 to 0.53 and RedJustFastEnough from 0.41 to 0.53, both past the touch at 0.5, so the
    // speed decides between them.
    Vec3f velocity = kWalkPlusX;
    int keyReleased = 0;
    std::function<void(Scenario&)> prepare = [](Scenario&) {};
};

void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

class CollideBallStrike : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(CollideBallStrike, ReactsByTheKindOfBlockStruck)
{
    const StrikeCase& c = GetParam();
    StrikeScenario s(c.layers);
    s.game.keyReleased = c.keyReleased;
    c.prepare(s);
    collideFrom(s, c.position, c.velocity);
    // The floor is the last layer, so the struck block is in the one before it: layer 1 of three,
    // layer 2 of four. A case with four layers therefore also needs a lower starting position.
    const Cell& struck = s.cell(1, 0, static_cast<int32_t>(c.layers.size()) - 2);
    // The whole list is compared, so an empty one proves silence and a single entry proves that no
    // second sound was played.
    EXPECT_EQ(s.platform.playedSounds, c.sounds);
    EXPECT_EQ(struck.hitsLeft, c.hitsLeft);
    EXPECT_EQ(struck.slideDir, c.slideDir);
    EXPECT_EQ(s.game.pushBlocked, c.pushBlocked);
}

using enum SoundEffect;
constexpr Vec3f kAboveX1{2.0f, 0.0f, 0.45f};  // 0.05 above resting on layer 1 at x 1
// Well above the strike speed, so landing differs from a side hit by the face alone: a red block
// keeps both hits and stays silent, a green one does not slide and gives the stop sound.
constexpr Vec3f kFalling{0.0f, 0.0f, 0.3f};

// The green cases break one condition of a push at a time: the key is held, the target cell is
// inside the grid, empty and unmarked, the support is not a moving elevator, and nothing loose
// lies on top. A refused push sounds Stop. A plain block on top does not hinder it, and an
// elevator on top does so only if there is a layer above that elevator.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollideBallStrike,
    ::testing::Values(
        StrikeCase{.name = "PlainBlockFromTheSide", .layers = {"..", ".#", "##"}, .sounds = {Stop}},
        StrikeCase{.name = "SlowTouchIsNoStrike",
                   .layers = {"..", ".#", "##"},
                   .sounds = {},
                   .position = {0.48f, 0, 2.45f},
                   .velocity = {0.05f, 0, 0}},
        // A strike needs the ball to move into the face faster than 0.1.
        StrikeCase{.name = "GlancingRedIsNoStrike",
                   .layers = {"..", ".r", "##"},
                   .sounds = {},
                   .hitsLeft = 2,
                   .position = {0.45f, 0, 2.45f},
                   .velocity = {0.08f, 0, 0}},
        StrikeCase{.name = "RedJustFastEnough",
                   .layers = {"..", ".r", "##"},
                   .sounds = {Red1},
                   .hitsLeft = 1,
                   .position = {0.41f, 0, 2.45f},
                   .velocity = {0.12f, 0, 0}},
        StrikeCase{.name = "JustWithinGroundTolerance",
                   .layers = {"..", ".#", "##"},
                   .sounds = {Stop},
                   .position = {0.4f, 0, 2.41f}},
        StrikeCase{
            .name = "TooHighAboveTheFloor", .layers = {"..", ".#", "##"}, .sounds = {}, .position = {0.4f, 0, 2.35f}},
        StrikeCase{.name = "RedFirstHit", .layers = {"..", ".r", "##"}, .sounds = {Red1}, .hitsLeft = 1},
        StrikeCase{.name = "LandingOnRedKeepsItsHits",
                   .layers = {"...", ".r.", "###"},
                   .sounds = {},
                   .hitsLeft = 2,
                   .position = kAboveX1,
                   .velocity = kFalling},
        StrikeCase{
            .name = "GreenPushedAway", .layers = {"...", ".g.", "###"}, .sounds = {Green}, .slideDir = kSlidePlusX},
        StrikeCase{.name = "GreenPushedTowardsMinusX",
                   .layers = {"...", ".g.", "###"},
                   .sounds = {Green},
                   .slideDir = kSlideMinusX,
                   .position = {3.6f, 0, 2.45f},
                   .velocity = {-0.14142f, 0, 0}},
        StrikeCase{.name = "GreenWithKeyReleased", .layers = {"...", ".g.", "###"}, .sounds = {Stop}, .keyReleased = 1},
        StrikeCase{.name = "GreenAlreadySlidingIsQuiet",
                   .layers = {"...", ".g.", "###"},
                   .sounds = {},
                   .slideDir = kSlidePlusX,
                   .keyReleased = 1,
                   .prepare = [](Scenario& s) { s.cell(1, 0, 1).slideDir = kSlidePlusX; }},
        StrikeCase{.name = "GreenTargetOccupied", .layers = {"...", ".g#", "###"}, .sounds = {Stop}},
        StrikeCase{.name = "GreenTargetOutsideGrid", .layers = {"..", ".g", "##"}, .sounds = {Stop}},
        StrikeCase{.name = "GreenTargetMarked",
                   .layers = {"...", ".g.", "###"},
                   .sounds = {Stop},
                   .prepare = [](Scenario& s) { s.cell(2, 0, 1).liftMark = -1; }},
        StrikeCase{.name = "GreenOnMovingElevator",
                   .layers = {"...", ".g.", "#b#"},
                   .sounds = {Stop},
                   .prepare = [](Scenario& s) { s.cell(1, 0, 2).liftDir = 1; }},
        StrikeCase{.name = "GreenOnElevatorAtRest",
                   .layers = {"...", ".g.", "#b#"},
                   .sounds = {Green},
                   .slideDir = kSlidePlusX},
        StrikeCase{.name = "GreenUnderLooseBlock", .layers = {".g.", ".g.", "###"}, .sounds = {Stop}, .pushBlocked = 1},
        StrikeCase{
            .name = "GreenUnderPlainBlock", .layers = {".#.", ".g.", "###"}, .sounds = {Green}, .slideDir = kSlidePlusX},
        StrikeCase{.name = "GreenUnderElevatorWithRoomAbove",
                   .layers = {"...", ".b.", ".g.", "###"},
                   .sounds = {Stop},
                   .pushBlocked = 1,
                   .position = {0.4f, 0, 4.45f}},
        StrikeCase{.name = "GreenUnderElevatorInTopLayer",
                   .layers = {".b.", ".g.", "###"},
                   .sounds = {Green},
                   .slideDir = kSlidePlusX},
        StrikeCase{.name = "GreenStruckOnTop",
                   .layers = {"...", ".g.", "###"},
                   .sounds = {Stop},
                   .position = kAboveX1,
                   .velocity = kFalling}),
    caseName);

struct PushCase {
    const char* name;
    std::vector<std::string> layers;
    Vec3f position;
    Vec3f velocity;
    Coords block;
    int slideDir;
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class GreenPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(GreenPush, SlidesTheBlockAwayFromTheBall)
{
    const PushCase& c = GetParam();
    StrikeScenario s(c.layers);
    collideFrom(s, c.position, c.velocity);
    // The block is looked up in its original cell, since a collision sets the slide direction
    // without moving the block to another cell.
    EXPECT_EQ(s.cell(c.block[0], c.block[1], c.block[2]).slideDir, c.slideDir);
}

// The literals 1 to 4 pin the numeric codes for +x, -x, +y and -y. The starts mirror each other:
// with the block centred at 2, both 0.4 and 3.6 are 0.6 away from the nearer face.
INSTANTIATE_TEST_SUITE_P(
    Directions, GreenPush,
    ::testing::Values(PushCase{"PlusX", {"...", ".g.", "###"}, kBesideBlock, kWalkPlusX, {1, 0, 1}, 1},
                      PushCase{"MinusX", {"...", ".g.", "###"}, {3.6f, 0, 2.45f}, {-0.14142f, 0, 0}, {1, 0, 1}, 2},
                      PushCase{"PlusY", {".|.|.", ".|g|.", "#|#|#"}, {0, 0.4f, 2.45f}, {0, 0.14142f, 0}, {0, 1, 1}, 3},
                      PushCase{
                          "MinusY", {".|.|.", ".|g|.", "#|#|#"}, {0, 3.6f, 2.45f}, {0, -0.14142f, 0}, {0, 1, 1}, 4}),
    caseName);

TEST(RedBlock, BreaksOnTheSecondSideHitAndStopsTheBallOnItsCellCentre)
{
    StrikeScenario s({"..", ".r", "##"});
    collideFrom(s, kBesideBlock, kWalkPlusX);
    // The clock stands still between the two strikes, so Red2 has to sound straight after Red1
    // without any waiting time.
    collideFrom(s, kBesideBlock, kWalkPlusX);
    EXPECT_EQ(s.platform.playedSounds, (std::vector<SoundEffect>{Red1, Red2}));
    const Cell& broken = s.cell(1, 0, 1);
    EXPECT_EQ(broken.occupied, 0);
    EXPECT_EQ(broken.hitsLeft, -1);
    // Nothing was stacked on the block, so its cell is left unmarked and open.
    EXPECT_EQ(broken.liftMark, 0);
    // The breaking hit does not leave the ball at the touch point (0.5, 0, 2.45) with a reflected
    // speed, as other side hits do. It goes to the centre of its own cell, (0, 0, 1), and stops.
    EXPECT_EQ(s.game.candidateBall.position, (Vec3f{0, 0, 2}));
    EXPECT_EQ(s.game.candidateBall.velocity, (Vec3f{0, 0, 0}));
}

struct StackCase {
    const char* name;
    std::vector<std::string> layers;  // the red block at x 1 in the layer above the floor
    std::vector<int> fallStates;      // of the cells above it at x 1, top layer first
    int liftMark;                     // of the emptied cell
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class RedBreak : public ::testing::TestWithParam<StackCase> {};

TEST_P(RedBreak, SetsTheLooseBlocksStackedOnItFalling)
{
    const StackCase& c = GetParam();
    StrikeScenario s(c.layers);
    const int32_t redLayer = static_cast<int32_t>(c.layers.size()) - 2;
    // One hit left makes a single strike break the block, whatever its layer.
    s.cell(1, 0, redLayer).hitsLeft = 1;
    // Rest height in a layer is twice its index plus 0.5, so this starts 0.05 above it, as
    // kBesideBlock does: 2.45 for layer 1 and 4.45 for layer 2.
    collideFrom(s, {0.4f, 0, 2.0f * static_cast<float>(redLayer) + 0.45f}, kWalkPlusX);
    std::vector<int> fallStates;
    // Runs from the top layer down to the one above the red block, the same order in which the
    // cases list their states.
    for (int32_t iz = 0; iz < redLayer; ++iz) {
        fallStates.push_back(s.cell(1, 0, iz).fallState);
    }
    EXPECT_EQ(fallStates, c.fallStates);
    EXPECT_EQ(s.cell(1, 0, redLayer).liftMark, c.liftMark);
}

// Falling spreads upwards through loose blocks until a plain block or a gap stops it; what lies
// beyond keeps -1. If anything falls, the emptied cell gets the mark -1, which makes it solid to
// the ball while the stack comes down. Otherwise it stays at 0.
INSTANTIATE_TEST_SUITE_P(Stacks, RedBreak,
                         ::testing::Values(StackCase{"NothingOnTop", {"..", ".r", "##"}, {-1}, 0},
                                           StackCase{"OneLooseBlock", {".g", ".r", "##"}, {1}, -1},
                                           StackCase{"TwoLooseBlocks", {".r", ".g", ".r", "##"}, {1, 1}, -1},
                                           StackCase{"PlainBlockHoldsTheRest", {".g", ".#", ".r", "##"}, {-1, -1}, 0},
                                           StackCase{"GapEndsTheStack", {".g", "..", ".r", "##"}, {-1, -1}, 0}),
                         caseName);

TEST(GreenGate, LetsTheSoundOfAPushRepeatOnlyAfter700Ms)
{
    StrikeScenario s({"...", ".g.", "###"});
    collideFrom(s, kBesideBlock, kWalkPlusX);
    // Exactly 700 ms is still too early, so the second strike is silent.
    s.platform.advanceClock(700);
    collideFrom(s, kBesideBlock, kWalkPlusX);
    EXPECT_EQ(s.platform.playedSounds, (std::vector<SoundEffect>{Green}));
    // One more millisecond makes 701 since the first strike. That this is enough also shows that
    // the silent strike did not restart the waiting time.
    s.platform.advanceClock(1);
    collideFrom(s, kBesideBlock, kWalkPlusX);
    EXPECT_EQ(s.platform.playedSounds, (std::vector<SoundEffect>{Green, Green}));
}

TEST(StopGate, IsConsultedEvenWhileSoundIsOff)
{
    StrikeScenario s({"..", ".#", "##"});
    s.game.settings.soundOff = 1;
    // This strike makes no sound but still starts the gate's waiting time. If it did not, the
    // strike 200 ms later, with sound on again, would be heard.
    collideFrom(s, kBesideBlock, kWalkPlusX);
    s.game.settings.soundOff = 0;
    s.platform.advanceClock(200);
    collideFrom(s, kBesideBlock, kWalkPlusX);
    EXPECT_TRUE(s.platform.playedSounds.empty());
    // Brings the time since the muted strike to 251 ms, and the gate lets the sound through; the
    // refused strike at 200 ms has not extended the wait.
    s.platform.advanceClock(51);
    collideFrom(s, kBesideBlock, kWalkPlusX);
    EXPECT_EQ(s.platform.playedSounds, (std::vector<SoundEffect>{Stop}));
}

}  // namespace
