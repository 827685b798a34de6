/*
 * Drives fallingPass over a single column of cells, in which layer 0 is on top and z grows
 * downward by 2 per layer. A test builds the column from strings, sets fallState to 1 on the
 * blocks that are to fall, runs a counted number of passes and reads the cells back by layer. A
 * falling block is handed from one cell record to the next, so the tests look it up in the layer
 * it should have reached by then. Landing is read from fallState going back to -1.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blocks/block_speed.h"
#include "support/case_name.h"
#include "support/column_stage.h"

namespace {

// A pass moves a block by kLiftSpeed, and layers are 2 units apart: after 17 passes the block
// still belongs to its old cell, and the eighteenth takes it across.
constexpr int kFallMovesPerCell = 18;

// Sets the loose blocks of the column's given layers falling, as a break or
// a slide over a gap does.
void startFalling(ColumnStage& s, std::initializer_list<int32_t> layers)
{
    for (int32_t iz : layers) {
        s.at(iz).fallState = 1;
    }
}

void runFallingPasses(ColumnStage& s, int n)
{
    for (int i = 0; i < n; ++i) {
        fallingPass(s.game);
    }
}

int countLooseBlocks(ColumnStage& s)
{
    int count = 0;
    for (int32_t iz = 0; iz < s.game.grid.dims.dimZ; ++iz) {
        // The sum is a count because falls is 1 for a loose block and 0 otherwise. A goal cell
        // counts as loose too.
        count += s.at(iz).falls;
    }
    return count;
}

struct FallCase {
    const char* name;
    std::vector<std::string> layers;  // the falling block starts in layer 0
    std::optional<std::array<int, 3>> goal;
    int32_t hitsLeft;      // the falling block's count, -1 for green
    int32_t landingLayer;  // -1: it leaves the grid
    // Counts 18 for each cell crossed. Leaving the grid costs the bottom layer's 18 as well, so
    // {"g", "."} takes 36: 18 into layer 1 and 18 out of it.
    int passes;            // until it lands or is gone
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class FallingBlock : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallingBlock, FallsCellByCellUntilItLandsOrLeavesTheGrid)
{
    const FallCase& c = GetParam();
    ColumnStage s(c.layers, {0, 1, 0}, c.goal);
    const int looseBlocks = countLooseBlocks(s);
    // A new red block has 2, so the red case's 1 shows that the count travels with the block and
    // is not set afresh in the landing cell.
    s.at(0).hitsLeft = c.hitsLeft;
    startFalling(s, {0});
    fallingPass(s.game);
    EXPECT_EQ(s.at(0).centre.z, kLiftSpeed);

    // One pass has run above and the last one runs below, hence the 2 taken off: for 18 passes
    // this runs 16.
    runFallingPasses(s, c.passes - 2);
    // Before its last pass it is in the bottom layer or just above its landing place.
    const Cell& before = s.at(c.landingLayer == -1 ? s.game.grid.dims.dimZ - 1 : c.landingLayer - 1);
    EXPECT_EQ(before.fallState, 1) << "still on its way after " << c.passes - 1 << " passes";

    fallingPass(s.game);
    // With no landing cell to look at, the block's exit shows only as one loose block fewer in the
    // column.
    if (c.landingLayer == -1) {
        EXPECT_EQ(countLooseBlocks(s), looseBlocks - 1);
        return;
    }
    const Cell& landed = s.at(c.landingLayer);
    EXPECT_EQ(landed.occupied, 1);
    EXPECT_EQ(landed.fallState, -1);
    EXPECT_EQ(landed.hitsLeft, c.hitsLeft);
    // Exact equality holds because landing puts the block on the cell's own centre instead of
    // keeping the sum of its steps.
    EXPECT_EQ(landed.centre.z, static_cast<float>(2 * c.landingLayer));
    EXPECT_EQ(countLooseBlocks(s), looseBlocks);
    runFallingPasses(s, kFallMovesPerCell);
    EXPECT_EQ(landed.centre.z, static_cast<float>(2 * c.landingLayer)) << "it stays where it landed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FallingBlock,
    ::testing::Values(FallCase{"OntoAPlainBlock", {"g", ".", "#"}, std::nullopt, -1, 1, 18},
                      FallCase{"RedTwoCellsKeepingItsCount", {"r", ".", ".", "#"}, std::nullopt, 1, 2, 36},
                      FallCase{"OntoALooseBlockAtRest", {"g", ".", "g"}, std::nullopt, -1, 1, 18},
                      FallCase{"OntoTheGoalCell", {"g", ".", "."}, std::array<int, 3>{0, 0, 2}, -1, 1, 18},
                      FallCase{"OutOfTheBottomLayer", {"g", "."}, std::nullopt, -1, -1, 36}),
    caseName);

TEST(FallingBlock, InTheBottomLayerIsRemovedOnTheEighteenthPass)
{
    ColumnStage s({".", "g"});
    startFalling(s, {1});
    runFallingPasses(s, kFallMovesPerCell - 1);
    EXPECT_EQ(s.at(1).occupied, 1);
    fallingPass(s.game);
    EXPECT_EQ(s.at(1).occupied, 0);
    // Removal also puts the centre back to 2 * 1, where 17 steps had moved it down.
    EXPECT_EQ(s.at(1).centre.z, 2.0f);
}

// A gap below does not start a fall: the pass leaves a block alone until something sets its
// fallState to 1.
TEST(FallingBlock, AtRestInMidAirStaysThere)
{
    ColumnStage s({"g", "."});
    runFallingPasses(s, kFallMovesPerCell);
    EXPECT_EQ(s.at(0).occupied, 1);
    EXPECT_EQ(s.at(0).centre.z, 0.0f);
}

TEST(FallingBlock, AStackWhoseBottomFallsAwayFallsOnAsAWhole)
{
    // Green starts in layer 0 and red in layer 1. After 18 passes they are in layers 1 and 2,
    // after 36 in layers 2 and 3, with red resting on the plain block in layer 4 and green on red.
    ColumnStage s({"g", "r", ".", ".", "#"});
    startFalling(s, {0, 1});
    runFallingPasses(s, kFallMovesPerCell);
    EXPECT_EQ(s.at(1).fallState, 1) << "the upper block does not stop on the falling one";
    EXPECT_EQ(s.at(2).fallState, 1);
    runFallingPasses(s, kFallMovesPerCell);
    EXPECT_EQ(s.at(0).occupied + s.at(1).occupied, 0);
    // pushable identifies the green block and hitsLeft 2 the red one, so these two lines also
    // prove that the order of the stack is kept.
    EXPECT_EQ(s.at(2).pushable, 1);
    EXPECT_EQ(s.at(3).hitsLeft, 2);
    EXPECT_EQ(s.at(2).fallState, -1);
    EXPECT_EQ(s.at(3).fallState, -1);
    EXPECT_EQ(s.at(2).centre.z, 4.0f);
}

TEST(FallingGoalCell, TakesTheMarkersHeightAlongAndLandsWithItPointOneLower)
{
    ColumnStage s({".", ".", "#"}, {0, 1, 0}, std::array<int, 3>{0, 0, 0});
    startFalling(s, {0});
    // An x that differs from the cell's shows that the pass writes only the marker's height.
    s.game.goalMarker.position.x = 0.25f;
    for (int i = 1; i < kFallMovesPerCell; ++i) {
        fallingPass(s.game);
        EXPECT_EQ(s.game.goalMarker.position.z, s.at(0).centre.z);
    }
    fallingPass(s.game);
    const Cell& landed = s.at(1);
    EXPECT_EQ(landed.ghost, 1);
    EXPECT_EQ(landed.fallState, -1);
    // A larger z is lower, so the marker comes to rest 0.1 below the centre of its cell, which it
    // matched during the fall.
    EXPECT_NEAR(s.game.goalMarker.position.z - landed.centre.z, 0.1f, 1e-5f);
    EXPECT_EQ(s.game.goalMarker.position.x, 0.25f);
    EXPECT_EQ(s.game.goalMarker.position.y, 0.0f);
}

struct RisingCase {
    const char* name;
    float fallingHeight;  // of the block in layer 1 before the pass
    bool lands;
};

void PrintTo(const RisingCase& c, std::ostream* os) { *os << c.name; }

class FallingOntoARisingLoad : public ::testing::TestWithParam<RisingCase> {};

// A load in layer 3, half a unit up on its rising elevator, reaches into
// layer 2; a block falls toward it from layer 1.
TEST_P(FallingOntoARisingLoad, LandsOnceWithinTwoAboveTheLoadAndStopsTheElevator)
{
    ColumnStage s({".", "g", ".", "g", "b", "#"});
    // At rest the elevator in layer 4 would be at 8 and its load in layer 3 at 6; both are half a
    // unit higher. The mark on layer 2 records that the load reaches into that otherwise empty
    // cell.
    s.at(4).centre.z = 7.5f;
    s.at(4).liftDir = -1;
    s.at(3).centre.z = 5.5f;
    s.at(2).liftMark = 1;
    s.at(1).centre.z = GetParam().fallingHeight;
    startFalling(s, {1});
    fallingPass(s.game);
    // One step takes 3.4 to at least 3.5, two above the load at 5.5, but leaves 3.3 short of it,
    // so there the elevator keeps rising.
    if (!GetParam().lands) {
        EXPECT_EQ(s.at(1).fallState, 1);
        EXPECT_EQ(s.at(2).occupied, 0);
        EXPECT_EQ(s.at(4).liftDir, -1);
        return;
    }
    EXPECT_EQ(s.at(1).occupied, 0);
    // The landed block itself now reaches half a unit into layer 1, so the mark moves up to that
    // cell and is cleared from layer 2, which is occupied.
    EXPECT_EQ(s.at(1).liftMark, 1);
    EXPECT_EQ(s.at(2).pushable, 1);
    EXPECT_EQ(s.at(2).fallState, -1);
    EXPECT_EQ(s.at(2).liftMark, 0);
    // The height comes from the load, 5.5 - 2, and not from layer 2's own centre at 4.
    EXPECT_EQ(s.at(2).centre.z, 3.5f);
    EXPECT_EQ(s.at(4).liftDir, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FallingOntoARisingLoad,
                         ::testing::Values(RisingCase{"JustWithinReach", 3.4f, true},
                                           RisingCase{"StillTooHigh", 3.3f, false}),
                         caseName);

// There is no layer below the bottom one for a load to rise from, so the mark is ignored: the
// block enters layer 1 on the eighteenth pass and is still falling.
TEST(FallingOntoARisingLoad, AMarkOnTheBottomLayerIsNoLandingPlace)
{
    ColumnStage s({"g", "."});
    s.at(1).liftMark = 1;
    startFalling(s, {0});
    runFallingPasses(s, kFallMovesPerCell);
    EXPECT_EQ(s.at(1).pushable, 1);
    EXPECT_EQ(s.at(1).centre.z, 2.0f);
    EXPECT_EQ(s.at(1).fallState, 1);
}

}  // namespace
