/*
 * Checks a new ball's starting values and the list of eight cells that updateNeighbourCells
 * derives from the ball's grid vertex and the grid's dimensions.
 */
#include <gtest/gtest.h>

#include "model/ball.h"
#include "model/grid.h"
#include "support/case_name.h"

namespace {

TEST(Ball, StartsWithItsDocumentedValues)
{
    const Ball ball;
    EXPECT_EQ(ball.halfSize, (Vec3f{2, 2, 2}));
    EXPECT_EQ(ball.radius, 0.5f);
    EXPECT_EQ(ball.hitCell, -1);
    EXPECT_EQ(ball.position, (Vec3f{0, 0, 0}));
    EXPECT_EQ(ball.velocity, (Vec3f{0, 0, 0}));
}

struct NeighbourCase {
    const char* name;
    Vec3f gridVertex;
    std::array<int, 8> cells;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

class UpdateNeighbourCells : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(UpdateNeighbourCells, ListsTheEightCellsAroundTheVertexInOrder)
{
    Grid grid;
    initGrid(grid, 10, 10, 10);
    Ball ball;
    ball.gridVertex() = GetParam().gridVertex;
    updateNeighbourCells(ball, grid);
    // Built-in arrays do not compare by content, so the list is copied into a std::array.
    EXPECT_EQ(std::to_array(ball.neighbourCells), GetParam().cells);
}

// An index is ix + 10 * (iy + 10 * iz). Around (1, 1, 1) the list circles layer 0 as 0, 1, 11, 10
// and repeats that in layer 1. At the high corner only cell 999 exists, and the other places hold
// -1.
INSTANTIATE_TEST_SUITE_P(
    TenCube, UpdateNeighbourCells,
    ::testing::Values(NeighbourCase{"FirstInnerVertex", {1, 1, 1}, {0, 1, 11, 10, 100, 101, 111, 110}},
                      // x = -1.5 truncates into column 0, so each cell comes twice.
                      NeighbourCase{"OnTheLowXFace", {-1, 1, 1}, {0, 0, 10, 10, 100, 100, 110, 110}},
                      NeighbourCase{"HighCorner", {19, 19, 19}, {999, -1, -1, -1, -1, -1, -1, -1}},
                      NeighbourCase{"AboveTheLowestLayer", {1, 1, -1}, {0, 1, 11, 10, 0, 1, 11, 10}}),
    caseName);

}  // namespace
