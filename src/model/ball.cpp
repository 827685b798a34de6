#include "model/ball.h"

#include "model/grid.h"

namespace {

// Each neighbour lies half a cell from the vertex along every axis, to the
// low side (0) or the high side (1), in the order of Ball::neighbourCells.
struct NeighbourSide {
    int x, y, z;
};

constexpr NeighbourSide kNeighbourSides[8] = {
    {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
};

// The cells half a cell to the low and the high side of a vertex coordinate.
struct AxisCells {
    int32_t sides[2];
};

AxisCells axisCells(float vertex, int32_t cells)
{
    return {{cellAlongAxis(vertex - 0.5f, cells), cellAlongAxis(vertex + 0.5f, cells)}};
}

}  // namespace

void updateNeighbourCells(Ball& ball, const Grid& grid)
{
    // Two cells along each axis make up all eight neighbours.
    const Vec3f vertex = ball.gridVertex();
    const AxisCells x = axisCells(vertex.x, grid.dims.dimX);
    const AxisCells y = axisCells(vertex.y, grid.dims.dimY);
    const AxisCells z = axisCells(vertex.z, grid.dims.dimZ);
    for (int k = 0; k < 8; ++k) {
        const NeighbourSide side = kNeighbourSides[k];
        ball.neighbourCells[k] = cellIndexAt(grid.dims, x.sides[side.x], y.sides[side.y], z.sides[side.z]);
    }
}
