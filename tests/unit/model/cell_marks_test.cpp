/*
 * Tests the bit set CellMarks directly, then the column queries that find the nearest occupied
 * layer in a Grid. The setters and resetCell keep the grid's occupancy up to date, so these tests
 * change blocks only through them and initGrid.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/cell_marks.h"
#include "model/grid.h"

namespace {

CellMarks marksAt(const std::vector<int64_t>& indices)
{
    CellMarks marks(200);
    for (const int64_t index : indices) {
        marks.set(index);
    }
    return marks;
}

// Marks 63 and 64 lie on either side of a word boundary. Both searches include their starting
// index. With nothing found, next returns end and previous returns begin - 1, also for an empty
// range: next(5, 5) is 5 and previous(3, 4) is 3.
TEST(CellMarks, NextAndPreviousFindTheNearestMarkAcrossWords)
{
    const CellMarks marks = marksAt({0, 63, 64, 130});
    struct Case {
        int64_t from, end, next;
    };
    for (const Case c : {Case{0, 200, 0}, Case{1, 200, 63}, Case{64, 200, 64}, Case{65, 200, 130}, Case{65, 130, 130},
                         Case{131, 200, 200}, Case{5, 5, 5}}) {
        EXPECT_EQ(marks.next(c.from, c.end), c.next) << c.from << ".." << c.end;
    }
    struct Back {
        int64_t last, begin, previous;
    };
    for (const Back c : {Back{199, 0, 130}, Back{129, 0, 64}, Back{63, 0, 63}, Back{62, 1, 0}, Back{62, 0, 0},
                         Back{129, 65, 64}, Back{3, 4, 3}}) {
        EXPECT_EQ(marks.previous(c.last, c.begin), c.previous) << c.last << ".." << c.begin;
    }
}

TEST(CellMarks, ClearedMarksAreSkipped)
{
    CellMarks marks = marksAt({10, 20});
    marks.clear(10);
    EXPECT_FALSE(marks.test(10));
    EXPECT_EQ(marks.next(0, 200), 20);
    marks.setAll();
    EXPECT_EQ(marks.next(21, 200), 21);
    marks.clearBelow(100);  // and the rest of its word, up to 127
    EXPECT_EQ(marks.next(0, 200), 128);
    marks.clearBelow(200);
    EXPECT_EQ(marks.next(0, 200), 200);
}

// A 2x1x6 grid whose column (1, 0) holds blocks in layers 1 and 4.
TEST(ColumnOccupancy, FindsTheNearestBlockUpAndDownItsOwnColumn)
{
    Grid grid;
    initGrid(grid, 2, 1, 6);
    makePlainBlock(grid, 1, 0, 1);
    makeRedBlock(grid, 1, 0, 4);
    makeGreenBlock(grid, 0, 0, 3);  // another column
    struct Case {
        int32_t from, below, above;
    };
    // Both searches count the starting layer itself, so from layer 1 both give 1. With no block
    // found, below gives the layer count 6 and above gives -1. Starting at 6, one past the last
    // layer, is allowed.
    for (const Case c : {Case{0, 1, -1}, Case{1, 1, 1}, Case{2, 4, 1}, Case{5, 6, 4}, Case{6, 6, 4}}) {
        EXPECT_EQ(occupiedLayerBelow(grid, 1, 0, c.from), c.below) << c.from;
        EXPECT_EQ(occupiedLayerAbove(grid, 1, 0, c.from), c.above) << c.from;
    }
    // Resetting the cell must drop its occupancy too, or the search would still stop at layer 4.
    resetCell(grid, 1, 0, 4);
    EXPECT_EQ(occupiedLayerBelow(grid, 1, 0, 2), 6);
}

// The new grid's columns know nothing of the blocks of a larger one before
// it, though only its own bits were cleared.
TEST(ColumnOccupancy, ASmallerGridSeesNoBlockOfTheOneBefore)
{
    Grid grid;
    initGrid(grid, 8, 8, 8);
    // Fills the first and the last column over their full height before the grid shrinks.
    for (int32_t iz = 0; iz < 8; ++iz) {
        makePlainBlock(grid, 7, 7, iz);
        makePlainBlock(grid, 0, 0, iz);
    }
    initGrid(grid, 3, 2, 4);
    for (int32_t ix = 0; ix < 3; ++ix) {
        for (int32_t iy = 0; iy < 2; ++iy) {
            EXPECT_EQ(occupiedLayerBelow(grid, ix, iy, 0), 4) << ix << "," << iy;
            EXPECT_EQ(occupiedLayerAbove(grid, ix, iy, 3), -1) << ix << "," << iy;
        }
    }
}

}  // namespace
