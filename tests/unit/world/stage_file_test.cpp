/*
 * Checks how a stage's bytes become a grid, a ball and a goal marker, and which headers are
 * refused. The bytes are nine header values (dimensions, start, goal, each as x, y, z) followed by
 * one type per cell. LoadedStage joins the two steps: loadStageValues reads the stream into the
 * grid, then rebuildStage sets up cells, ball and marker from the values the grid keeps. The later
 * tests call the steps one at a time, to see what a rebuild restores after play and which records
 * of the stage before a load clears.
 */
#include <gtest/gtest.h>

#include "model/ball.h"
#include "model/goal_marker.h"
#include "support/case_name.h"
#include "world/stage_bytes.h"
#include "world/stage_file.h"

namespace {

struct LoadedStage {
    Grid grid;
    Ball ball;
    GoalMarker marker;

    // Takes the stream by value, so a test can hand over a temporary. A refused stage returns
    // before the rebuild, leaving ball and marker as they were.
    bool load(std::istringstream in, bool clearOldRegion = true)
    {
        if (!loadStageValues(grid, in, clearOldRegion)) {
            return false;
        }
        rebuildStage(grid, ball, marker);
        return true;
    }
};

// 2x1x2: an empty cell and the goal on top, two plain blocks below.
std::istringstream smallStage() { return stageStreamOf({2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}); }

// The types run along x first and then down the layers, so cells 0 and 1 are the top layer and
// cells 2 and 3 the one below.
TEST(StageFile, BuildsTheTwoByOneByTwoExample)
{
    LoadedStage s;
    ASSERT_TRUE(s.load(smallStage()));
    EXPECT_EQ(s.grid.dims.dimX, 2);
    EXPECT_EQ(s.grid.dims.dimY, 1);
    EXPECT_EQ(s.grid.dims.dimZ, 2);
    EXPECT_EQ(s.grid.cells[0].occupied, 0);
    // The type byte here is 0: ghost and falls come from the goal coordinates in the header.
    EXPECT_EQ(s.grid.cells[1].ghost, 1);
    EXPECT_EQ(s.grid.cells[1].falls, 1);
    EXPECT_EQ(s.grid.cells[2].occupied, 1);
    EXPECT_EQ(s.grid.cells[3].occupied, 1);
    EXPECT_EQ(s.grid.cells[3].falls, 0);
    EXPECT_EQ(s.ball.position, (Vec3f{0, 0, 0}));
    // Positions count two units per cell, so the goal at x = 1 has its marker at 2.
    EXPECT_EQ(s.marker.position, (Vec3f{2, 0, 0}));
}

TEST(StageFile, MapsEachTypeValueToItsKind)
{
    LoadedStage s;
    // 7x1x1, goal at x = 6; types 0..4, then 7, then 255.
    ASSERT_TRUE(s.load(stageStreamOf({7, 1, 1, 0, 0, 0, 6, 0, 0, 0, 1, 2, 3, 4, 7, 255})));
    const auto& c = s.grid.cells;
    EXPECT_EQ(c[0].occupied, 0);
    EXPECT_EQ(c[1].occupied, 1);
    EXPECT_EQ(c[1].falls, 0);
    EXPECT_EQ(c[2].hitsLeft, 2);
    EXPECT_EQ(c[3].pushable, 1);
    EXPECT_EQ(c[4].elevator, 1);
    // A type without a kind of its own leaves the cell empty, yet stageTypes still keeps the byte
    // as read.
    EXPECT_EQ(c[5].occupied, 0);
    EXPECT_EQ(s.grid.stageTypes[5], 7);
    EXPECT_EQ(c[6].ghost, 1) << "type 255 adds nothing to the goal cell";
    EXPECT_EQ(c[6].hitsLeft, -1);
}

// The only cell is both the goal and a type 2 block: ghost comes from the goal, the two hits from
// the type.
TEST(StageFile, ATypeAtTheGoalAddsItsFieldsToTheGoalCell)
{
    LoadedStage s;
    ASSERT_TRUE(s.load(stageStreamOf({1, 1, 1, 0, 0, 0, 0, 0, 0, 2})));
    EXPECT_EQ(s.grid.cells[0].ghost, 1);
    EXPECT_EQ(s.grid.cells[0].hitsLeft, 2);
}

// The header and the 2 * 1 * 2 types take 13 bytes; the 4, 4, 9 after them must change nothing.
TEST(StageFile, IgnoresTrailingBytes)
{
    LoadedStage plain;
    LoadedStage trailing;
    ASSERT_TRUE(plain.load(smallStage()));
    ASSERT_TRUE(trailing.load(stageStreamOf({2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 4, 4, 9})));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(trailing.grid.stageTypes[i], plain.grid.stageTypes[i]);
        EXPECT_EQ(trailing.grid.cells[i].occupied, plain.grid.cells[i].occupied);
    }
}

TEST(StageFile, ReadsMissingTypeBytesAsMinusOneAndLeavesThoseCellsEmpty)
{
    LoadedStage s;
    // An old value in the last record shows that a short read overwrites it with -1 instead of
    // leaving it.
    s.grid.stageTypes[3] = 1;
    ASSERT_TRUE(s.load(stageStreamOf({2, 1, 2, 0, 0, 0, 1, 0, 0, 1})));  // 1 of 4 type bytes
    EXPECT_EQ(s.grid.stageTypes[0], 1);
    for (size_t n = 1; n < 4; ++n) {
        EXPECT_EQ(s.grid.stageTypes[n], -1) << n;
    }
    EXPECT_EQ(s.grid.cells[0].occupied, 1);
    // Cell 1 is passed over because it is the goal, which has fields of its own.
    EXPECT_EQ(s.grid.cells[2].occupied, 0);
    EXPECT_EQ(s.grid.cells[3].occupied, 0);
}

// Read as signed bytes, 200 would become -56 and 255 would become -1, which is the mark of a
// missing byte.
TEST(StageFile, ReadsTypeBytesPast127AsTheirUnsignedValues)
{
    LoadedStage s;
    ASSERT_TRUE(s.load(stageStreamOf({1, 1, 2, 0, 0, 0, 0, 0, 0, 200, 255})));
    EXPECT_EQ(s.grid.stageTypes[0], 200);
    EXPECT_EQ(s.grid.stageTypes[1], 255);
}

// Unlike the goal, the start is not held to the grid: 200 and 255 in a 1x1x1 stage simply double
// to 400 and 510.
TEST(StageFile, AcceptsAStartOutsideTheGrid)
{
    LoadedStage s;
    ASSERT_TRUE(s.load(stageStreamOf({1, 1, 1, 200, 0, 255, 0, 0, 0, 0})));
    EXPECT_EQ(s.ball.position, (Vec3f{400, 0, 510}));
}

// One stage that must be refused, with the reason expected from the header check.
struct RefusalCase {
    const char* name;
    StageBytes bytes;
    StageRefusal refusal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedStages : public ::testing::TestWithParam<RefusalCase> {};

// Checks the reason on the header alone first, then tries the same bytes on top of a loaded stage
// and compares the grid with a copy taken before.
TEST_P(RefusedStages, AreReportedAndLeaveTheCurrentStageUntouched)
{
    const RefusalCase& c = GetParam();
    auto header = stageStreamOf(c.bytes);
    EXPECT_EQ(checkStageHeader(readStageHeader(header)), c.refusal);

    LoadedStage s;
    ASSERT_TRUE(s.load(smallStage()));
    s.grid.cells[0].centre.x = 0.5f;  // a block in motion, which a refusal must not reset
    // Copied after the centre was nudged, so the block's place in mid-motion is part of what must
    // survive.
    const LoadedStage before = s;
    // Needs a stream of its own, since the header check has already read from the first one.
    auto in = stageStreamOf(c.bytes);
    EXPECT_FALSE(loadStageValues(s.grid, in, true));
    EXPECT_EQ(s.grid.dims.dimX, before.grid.dims.dimX);
    EXPECT_EQ(s.grid.dims.dimZ, before.grid.dims.dimZ);
    EXPECT_EQ(s.grid.stageGoal.x, before.grid.stageGoal.x);
    EXPECT_EQ(s.grid.stageStart.x, before.grid.stageStart.x);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.grid.stageTypes[i], before.grid.stageTypes[i]);
        EXPECT_EQ(s.grid.cells[i].occupied, before.grid.cells[i].occupied);
        EXPECT_EQ(s.grid.cells[i].centre, before.grid.cells[i].centre);
    }
}

// A zero dimension counts as a missing one. 41 * 40 * 40 is 65600 cells, over the 64000 of the
// largest grid accepted below. A goal at x = 2 is just past a grid of width 2, whose cells are 0
// and 1, and a goal cut short after two of its three bytes is refused for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Headers, RefusedStages,
    ::testing::Values(RefusalCase{"Empty", {}, StageRefusal::MissingDimensions},
                      RefusalCase{"OnlyTwoDimensions", {3, 3}, StageRefusal::MissingDimensions},
                      RefusalCase{"ZeroDimension", {3, 0, 3, 0, 0, 0, 0, 0, 0}, StageRefusal::MissingDimensions},
                      RefusalCase{"TooManyCells", {41, 40, 40, 0, 0, 0, 0, 0, 0}, StageRefusal::TooLarge},
                      RefusalCase{"GoalPastTheEdge", {2, 2, 2, 0, 0, 0, 2, 0, 0}, StageRefusal::GoalOutsideGrid},
                      RefusalCase{"GoalMissing", {2, 2, 2, 0, 0, 0, 1, 1}, StageRefusal::GoalOutsideGrid}),
    caseName);

// 40 * 40 * 40 cells with the goal in the last corner, 39 being the highest index. The header
// check needs no type bytes, so none are given.
TEST(StageFile, AcceptsTheLargestGrid)
{
    auto in = stageStreamOf({40, 40, 40, 0, 0, 0, 39, 39, 39});
    EXPECT_EQ(checkStageHeader(readStageHeader(in)), StageRefusal::None);
}

TEST(RebuildStage, ReturnsTheGridToItsStateRightAfterTheLoad)
{
    LoadedStage s;
    // 3x1x2: a green block at (1, 0, 0) over plain floor, goal at (2, 0, 0).
    ASSERT_TRUE(s.load(stageStreamOf({3, 1, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 1, 1, 1})));
    // Play: the block slid to x = 0, then the goal moved.
    Cell& green = s.grid.cells[1];
    // Partway between its resting centre at 2 and the neighbouring cell's at 0.
    green.centre.x = 1.3f;
    green.slideDir = kSlideMinusX;
    // The move is done by hand: record 1 is emptied and a green block made in record 0, so the
    // rebuild has to undo both.
    resetCell(s.grid, 1, 0, 0);
    makeGreenBlock(s.grid, 0, 0, 0);
    s.grid.cells[0].fallState = 1;
    s.ball.position = {5, 5, 5};
    s.marker.position.z = 0.7f;

    rebuildStage(s.grid, s.ball, s.marker);
    EXPECT_EQ(s.grid.cells[0].occupied, 0);
    EXPECT_EQ(s.grid.cells[0].fallState, -1);
    // The reference still names record 1, where the stage's type byte puts the block back.
    EXPECT_EQ(green.pushable, 1);
    EXPECT_EQ(green.slideDir, kSlideAtRest);
    EXPECT_EQ(green.fallState, -1);
    EXPECT_EQ(green.centre, (Vec3f{2, 0, 0}));
    EXPECT_EQ(s.ball.position, (Vec3f{0, 0, 0}));
    EXPECT_EQ(s.marker.position, (Vec3f{4, 0, 0}));
}

TEST(LoadStageValues, ClearsTheOldRegionOnlyWhenAsked)
{
    // The old stage has blocks in records 4 and 5, past the new 2x1x2 grid.
    for (bool clear : {false, true}) {
        LoadedStage s;
        ASSERT_TRUE(s.load(stageStreamOf({6, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1})));
        auto in = smallStage();
        // No rebuild follows, so what record 5 holds is the work of the load alone.
        ASSERT_TRUE(loadStageValues(s.grid, in, clear));
        EXPECT_EQ(s.grid.cells[5].occupied, clear ? 0 : 1);
    }
}

// A header of these dimensions with the goal at the origin and every cell
// plain.
StageBytes plainStage(uint8_t x, uint8_t y, uint8_t z)
{
    StageBytes bytes{x, y, z, 0, 0, 0, 0, 0, 0};
    // The product is worked out as int, so a 31x3x9 stage gets its 837 type bytes although that is
    // more than a uint8_t holds.
    bytes.resize(bytes.size() + static_cast<size_t>(x * y * z), kPlainBlock);
    return bytes;
}

// Every record the same, and every occupancy bit of the grid.
void expectSameRecords(const Grid& grid, const Grid& expected)
{
    // Runs over the whole capacity, not just the stage, because leftovers of an older stage lie
    // past the new grid. The ASSERT leaves only this helper, at the first record that differs; the
    // calling test goes on.
    for (size_t i = 0; i < kGridCapacity; ++i) {
        ASSERT_EQ(grid.cells[i], expected.cells[i]) << "record " << i;
    }
    for (int64_t bit = 0; bit < cellCount(expected.dims); ++bit) {
        ASSERT_EQ(grid.columnOccupancy.test(bit), expected.columnOccupancy.test(bit)) << "bit " << bit;
    }
}

TEST(LoadStageValues, LeavesTheGridAsTheWholeOldRegionsResetWould)
{
    // The new stage smaller than, larger than and as large as the old one.
    const std::pair<StageBytes, StageBytes> changes[] = {
        {plainStage(6, 5, 4), plainStage(2, 1, 2)},
        {plainStage(2, 1, 2), plainStage(31, 3, 9)},
        {plainStage(3, 3, 3), plainStage(3, 3, 3)},
    };
    for (const auto& [oldStage, newStage] : changes) {
        LoadedStage loaded;
        ASSERT_TRUE(loaded.load(stageStreamOf(oldStage)));
        // Copied before the second load, so both grids start from the same old stage.
        LoadedStage wholeReset = loaded;
        auto in = stageStreamOf(newStage);
        ASSERT_TRUE(loadStageValues(loaded.grid, in, true));
        // Has to come before the load, while the grid still holds the old stage's dimensions. The
        // load after it is told not to clear, so this reset does all the clearing on the reference
        // side.
        clearStageRegion(wholeReset.grid, 0);
        auto again = stageStreamOf(newStage);
        ASSERT_TRUE(loadStageValues(wholeReset.grid, again, false));
        expectSameRecords(loaded.grid, wholeReset.grid);
    }
}

// Stages loaded one after another, the same one again and again among
// them: each load leaves the grid as a reset of the whole old region would,
// though a reload skips the records past the grid that the load before it
// cleared.
TEST(LoadStageValues, ReloadsLeaveTheGridAsTheWholeOldRegionsResetWould)
{
    const StageBytes small = plainStage(3, 2, 2);
    const StageBytes large = plainStage(12, 9, 3);
    const StageBytes other = plainStage(2, 3, 2);  // as many cells as small, laid out otherwise
    // The runs cover plain reloads, a shrink and a return to the large stage, and a switch between
    // two layouts of 12 cells each.
    const std::vector<std::vector<StageBytes>> runs = {
        {small, small, small, small},
        {large, large, small, small, large, large},
        {small, small, other, other, small, small},
    };
    for (const auto& run : runs) {
        // Both grids live through the whole run, so each load meets what the ones before it left
        // behind.
        LoadedStage loaded;
        LoadedStage wholeReset;
        for (const StageBytes& stage : run) {
            auto in = stageStreamOf(stage);
            ASSERT_TRUE(loadStageValues(loaded.grid, in, true));
            // Forgets what earlier loads noted as cleared. Otherwise the reference could skip the
            // same records as the load under test, and a wrong skip would go unseen.
            wholeReset.grid.clearedTail = {};
            clearStageRegion(wholeReset.grid, 0);
            auto again = stageStreamOf(stage);
            ASSERT_TRUE(loadStageValues(wholeReset.grid, again, false));
            expectSameRecords(loaded.grid, wholeReset.grid);
        }
    }
}

}  // namespace
