/*
 * Covers the grid's storage: finding the cell at a position, building a grid, writing and
 * resetting cells, and clearing the region of a stage. Cells live in one fixed array of
 * kGridCapacity records, addressed by ix + dimX * (iy + dimY * iz), so what a record means depends
 * on the current dimensions, and records past the grid keep older contents. Many tests therefore
 * fill records first and check which ones a call writes and which it leaves. The clearing tests
 * compare clearStageRegion with a plain walk over all its positions.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "model/grid.h"
#include "support/case_name.h"

namespace {

struct IndexCase {
    const char* name;
    GridDims dims;
    Vec3f position;
    int32_t index;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class CellIndexAt : public ::testing::TestWithParam<IndexCase> {};

TEST_P(CellIndexAt, TruncatesTowardZeroOnEveryAxis)
{
    Grid grid;
    // The lookup needs only the dimensions, so the cells are not built.
    grid.dims = GetParam().dims;
    EXPECT_EQ(cellIndexAt(grid, GetParam().position), GetParam().index);
}

// A coordinate p belongs to cell (p + 1) / 2, truncated toward zero. Both -1.5 and -2.5 thus give
// cell 0, -3 gives -1 and is outside, and 9 gives 5, one past the last of 5 cells. Positions
// outside, NaN and huge values give -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellIndexAt,
    ::testing::Values(IndexCase{"InsideTheLowFace", {5, 3, 3}, {-1.5f, 0, 0}, 0},
                      // cell 0 reaches two units past the low face
                      IndexCase{"TwoUnitsPastTheLowFace", {5, 3, 3}, {-2.5f, 0, 0}, 0},
                      IndexCase{"BeyondTheLowFace", {5, 3, 3}, {-3.0f, 0, 0}, -1},
                      IndexCase{"InsideTheHighFace", {5, 3, 3}, {8.5f, 0, 0}, 4},
                      IndexCase{"OnTheHighFace", {5, 3, 3}, {9.0f, 0, 0}, -1},
                      IndexCase{"OnTopOfTheLowestLayer", {5, 3, 3}, {0, 0, -1.5f}, 0},
                      IndexCase{"AboveTheLowestLayer", {5, 3, 3}, {0, 0, -3.0f}, -1},
                      IndexCase{"EveryAxisTruncated", {5, 3, 3}, {3.0f, 2.99f, 4.0f}, 2 + 5 * (1 + 3 * 2)},
                      IndexCase{"PastTheLastRow", {5, 3, 3}, {0, 6.0f, 0}, -1},
                      IndexCase{"NotANumber", {5, 3, 3}, {std::nanf(""), 0, 0}, -1},
                      IndexCase{"FarBeyondAnInt", {5, 3, 3}, {0, 1e30f, 0}, -1},
                      IndexCase{"EmptyGrid", {0, 0, 0}, {0, 0, 0}, -1}),
    caseName);

void expectCellAt(const Cell& cell, int32_t ix, int32_t iy, int32_t iz)
{
    EXPECT_EQ(cell.ix, ix);
    EXPECT_EQ(cell.iy, iy);
    EXPECT_EQ(cell.iz, iz);
    EXPECT_EQ(cell.centre,
              (Vec3f{2.0f * static_cast<float>(ix), 2.0f * static_cast<float>(iy), 2.0f * static_cast<float>(iz)}));
}

TEST(InitGrid, BuildsEveryCellOfTheNewGridInIndexOrder)
{
    Grid grid;
    // Record 6 is the first one past the new 3 x 2 x 1 grid, while record 3 lies inside it and
    // must lose its old contents.
    grid.cells[6].occupied = 1;
    grid.cells[3].occupied = 1;
    grid.cells[3].slideDir = kSlideMinusX;
    initGrid(grid, 3, 2, 1);
    EXPECT_EQ(grid.dims.dimX, 3);
    EXPECT_EQ(grid.dims.dimY, 2);
    EXPECT_EQ(grid.dims.dimZ, 1);
    // Index 4 is 1 + 3 * 1, the second cell of the second row.
    expectCellAt(grid.cells[4], 1, 1, 0);
    expectCellAt(grid.cells[5], 2, 1, 0);
    EXPECT_EQ(grid.cells[3].occupied, 0);
    EXPECT_EQ(grid.cells[3].slideDir, kSlideAtRest);
    EXPECT_EQ(grid.cells[6].occupied, 1) << "cells past the new grid are not written";
}

// A grid without cells has no record to build, so even record 0 keeps its block.
TEST(InitGrid, WithNoCellsOnlySetsTheDimensions)
{
    Grid grid;
    grid.cells[0].occupied = 1;
    initGrid(grid, 0, 0, 0);
    EXPECT_EQ(grid.dims.dimX, 0);
    EXPECT_EQ(grid.cells[0].occupied, 1);
}

TEST(ResetCell, EmptiesTheCellAndPutsItsCentreBack)
{
    Grid grid;
    initGrid(grid, 2, 2, 2);
    makeRedBlock(grid, 1, 0, 1);
    // Cell (1, 0, 1) of a 2 x 2 x 2 grid: 1 + 2 * (0 + 2 * 1) = 5.
    Cell& cell = grid.cells[5];
    cell.centre = {2.7f, 0.0f, 1.1f};
    cell.fallState = 1;
    cell.liftMark = -1;
    resetCell(grid, 1, 0, 1);
    expectCellAt(cell, 1, 0, 1);
    EXPECT_EQ(cell.occupied, 0);
    EXPECT_EQ(cell.hitsLeft, -1);
    EXPECT_EQ(cell.falls, 0);
    EXPECT_EQ(cell.fallState, -1);
    EXPECT_EQ(cell.liftMark, 0);
    EXPECT_EQ(cell.bounce, 0.8f);
}

struct SetterCase {
    const char* name;
    void (*make)(Grid&, int32_t, int32_t, int32_t);
    int32_t hitsLeft, falls, pushable, elevator, ghost;
    // Only the goal cell leaves the mark standing; the three blocks clear it.
    int32_t liftMarkAfter;  // starting from a mark of 1
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class Setters : public ::testing::TestWithParam<SetterCase> {};

TEST_P(Setters, WriteTheirKindsFieldsAndNothingElse)
{
    const SetterCase& c = GetParam();
    Grid grid;
    initGrid(grid, 2, 1, 1);
    Cell& cell = grid.cells[1];
    cell.liftMark = 1;
    // A centre off its place and a running liftDir show what a setter leaves alone. Only the blue
    // block, being the elevator, sets liftDir back to 0.
    cell.centre = {2.5f, 0.0f, -0.5f};
    cell.liftDir = -1;
    c.make(grid, 1, 0, 0);
    EXPECT_EQ(cell.occupied, 1);
    EXPECT_EQ(cell.hitsLeft, c.hitsLeft);
    EXPECT_EQ(cell.falls, c.falls);
    EXPECT_EQ(cell.pushable, c.pushable);
    EXPECT_EQ(cell.elevator, c.elevator);
    EXPECT_EQ(cell.ghost, c.ghost);
    EXPECT_EQ(cell.liftMark, c.liftMarkAfter);
    EXPECT_EQ(cell.centre, (Vec3f{2.5f, 0.0f, -0.5f}));
    EXPECT_EQ(cell.liftDir, c.elevator ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Setters,
                         ::testing::Values(SetterCase{"red", makeRedBlock, 2, 1, 0, 0, 0, 0},
                                           SetterCase{"green", makeGreenBlock, -1, 1, 1, 0, 0, 0},
                                           SetterCase{"goal", makeGoalCell, -1, 1, 0, 0, 1, 1},
                                           SetterCase{"blue", makeBlueBlock, -1, 0, 0, 1, 0, 0}),
                         caseName);

// A setter does not clear what another kind wrote, so a cell that is to change its kind entirely
// has to be reset first.
TEST(Setters, CombineWithWhatTheCellAlreadyHolds)
{
    Grid grid;
    initGrid(grid, 1, 1, 1);
    makeGoalCell(grid, 0, 0, 0);
    makeRedBlock(grid, 0, 0, 0);
    EXPECT_EQ(grid.cells[0].ghost, 1);
    EXPECT_EQ(grid.cells[0].hitsLeft, 2);
}

// With all dimensions 0 the index is just ix, so the region's 30 x 30 x 30 positions all fall on
// records 0 to 29.
TEST(ClearStageRegion, WithNoGridTouchesOnlyTheFirstThirtyRecords)
{
    Grid grid;
    for (size_t i = 0; i < 31; ++i) {
        grid.cells[i].occupied = 1;
    }
    // Sets the dimensions without touching the 31 records filled above.
    initGrid(grid, 0, 0, 0);
    clearStageRegion(grid, 0);
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(grid.cells[i].occupied, 0) << i;
    }
    EXPECT_EQ(grid.cells[30].occupied, 1);
    // Every (29, iy, iz) of the region lands on record 29; the last one writes its centre.
    EXPECT_EQ(grid.cells[29].centre, (Vec3f{58, 58, 58}));
}

TEST(ClearStageRegion, ResetsTheOldStagesCells)
{
    Grid grid;
    initGrid(grid, 4, 3, 2);
    for (size_t i = 0; i < 24; ++i) {
        makeGreenBlock(grid, grid.cells[i].ix, grid.cells[i].iy, grid.cells[i].iz);
    }
    grid.cells[23].centre.x = 6.5f;
    clearStageRegion(grid, 0);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(grid.cells[i].occupied, 0) << i;
    }
}

TEST(ClearStageRegion, NeverWritesPastTheLastRecord)
{
    // 100 x 100 x 6 indices reach (29*100 + 29)*100 + 29, far beyond the storage.
    Grid grid;
    // Set directly, so no cell is built and the two fields written below stay as they are until
    // the clear.
    grid.dims = {100, 100, 6};
    grid.cells[kGridCapacity - 1].occupied = 1;
    grid.cells[kGridCapacity - 1].ix = 7;
    clearStageRegion(grid, 0);
    EXPECT_EQ(grid.cells.size(), static_cast<size_t>(kGridCapacity));
    // Position (29, 29, 0), the last one the region reaches in the top layer.
    EXPECT_EQ(grid.cells[29 * 100 + 29].occupied, 0);
    // Index 63999 is ix 99 of a row the region never reaches (ix stops at 29).
    EXPECT_EQ(grid.cells[kGridCapacity - 1].occupied, 1);
}

// The reset as a plain walk of the whole block, every position in index
// order, each writing its record.
void walkWholeRegion(Grid& grid)
{
    for (int32_t iz = 0; iz < 30; ++iz) {
        for (int32_t iy = 0; iy < 30; ++iy) {
            for (int32_t ix = 0; ix < 30; ++ix) {
                // Positions outside the grid get an index too, so several can share a record and
                // the last one written decides its contents. In a 4 x 3 x 2 grid both (4, 0, 0)
                // and (0, 1, 0) give 4, and (0, 1, 0) comes later.
                const int64_t index =
                    ix + static_cast<int64_t>(grid.dims.dimX) * (iy + static_cast<int64_t>(grid.dims.dimY) * iz);
                if (index < kGridCapacity) {
                    resetCell(grid, ix, iy, iz);
                }
            }
        }
    }
}

// A grid of these dimensions whose every record, in the grid and past it,
// holds values no reset writes.
Grid stagedGrid(const GridDims& dims)
{
    Grid grid;
    grid.dims = dims;
    for (size_t i = 0; i < kGridCapacity; ++i) {
        Cell& cell = grid.cells[i];
        cell.occupied = 1;
        // The x tells the records apart, and no reset produces a y of -1.
        cell.centre = {static_cast<float>(i), -1, 7};
        cell.fallState = 1;
        cell.hitsLeft = 5;
        cell.liftMark = 1;
    }
    // The loop wrote the records directly instead of through the setters, so the writing is noted
    // by hand for the grid's own cells.
    noteCellsWritten(grid, cellCount(dims));
    return grid;
}

// The grid's own records are played on after a clear, so a second clear
// resets them again.
TEST(ClearStageRegion, AgainResetsTheGridsOwnRecords)
{
    Grid grid;
    initGrid(grid, 4, 3, 2);
    clearStageRegion(grid, 0);
    makeGreenBlock(grid, 1, 2, 1);
    clearStageRegion(grid, 0);
    EXPECT_EQ(grid.cells[static_cast<size_t>(cellIndex(grid.dims, 1, 2, 1))].occupied, 0);
}

// A larger grid laid over the cleared records and taken back: clearing again
// under the first dimensions writes what that grid overwrote, as a clear
// that knew nothing of the one before does.
TEST(ClearStageRegion, AgainAfterALargerGridWritesWhatThatGridOverwrote)
{
    const GridDims small{3, 2, 2};
    Grid grid;
    initGrid(grid, small.dimX, small.dimY, small.dimZ);
    // Starts at index 12, just past the small grid's own cells, so only the records behind it are
    // cleared.
    clearStageRegion(grid, cellCount(small));
    // The larger grid has 120 cells and so overwrites records 12 to 119, which had just been
    // cleared.
    initGrid(grid, 6, 5, 4);
    initGrid(grid, small.dimX, small.dimY, small.dimZ);
    Grid literal = grid;
    // Without the note of the earlier clear, this copy has to write everything again and serves as
    // the reference.
    literal.clearedTail = {};
    clearStageRegion(grid, cellCount(small));
    clearStageRegion(literal, cellCount(small));
    for (size_t i = 0; i < kGridCapacity; ++i) {
        ASSERT_EQ(grid.cells[i], literal.cells[i]) << "record " << i;
    }
}

class ClearStageRegionWalk : public ::testing::TestWithParam<GridDims> {};

TEST_P(ClearStageRegionWalk, LeavesTheRecordsFromItsStartAsAWalkOfTheWholeBlock)
{
    const GridDims dims = GetParam();
    // The walk does not depend on the starting index, so one result serves all three starts.
    Grid walked = stagedGrid(dims);
    walkWholeRegion(walked);
    for (const int64_t from : {int64_t{0}, int64_t{7}, int64_t{1000}}) {
        const Grid before = stagedGrid(dims);
        Grid cleared = before;
        clearStageRegion(cleared, from);
        for (size_t i = 0; i < kGridCapacity; ++i) {
            // Records before the start must be exactly as staged, and those from it on as the walk
            // left them.
            const Grid& expected = static_cast<int64_t>(i) < from ? before : walked;
            ASSERT_EQ(cleared.cells[i], expected.cells[i]) << "from " << from << ", record " << i;
        }
        // The walk also resets cells before a later start, so the occupancy bits can only be
        // expected to agree when clearing starts at 0.
        if (from == 0) {
            for (int64_t bit = 0; bit < cellCount(dims); ++bit) {
                ASSERT_EQ(cleared.columnOccupancy.test(bit), walked.columnOccupancy.test(bit)) << bit;
            }
        }
    }
}

// The region is 30 positions wide on each axis, so the sizes lie below, next to and above 30. 40 x
// 40 x 40 fills the 64000 records exactly, and a zero on one axis makes whole rows or layers share
// the same records.
INSTANTIATE_TEST_SUITE_P(Dimensions, ClearStageRegionWalk,
                         ::testing::Values(GridDims{0, 0, 0}, GridDims{1, 1, 1}, GridDims{2, 1, 2}, GridDims{4, 3, 2},
                                           GridDims{10, 10, 10}, GridDims{29, 31, 3}, GridDims{31, 2, 5},
                                           GridDims{3, 40, 7}, GridDims{40, 40, 40}, GridDims{100, 100, 6},
                                           GridDims{255, 250, 1}, GridDims{1, 255, 250}, GridDims{0, 5, 5},
                                           GridDims{5, 0, 5}));

}  // namespace
