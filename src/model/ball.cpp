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

// What the cells half a cell to the low and the high side of a vertex
// coordinate add to a cell's index, -1 for a side outside the grid.
struct AxisParts {
    int32_t sides[2];
};

int32_t indexPart(int32_t cell, int32_t stride) { return cell < 0 ? -1 : cell * stride; }

AxisParts axisParts(float vertex, int32_t cells, int32_t stride)
{
    return {{indexPart(cellAlongAxis(vertex - 0.5f, cells), stride),
             indexPart(cellAlongAxis(vertex + 0.5f, cells), stride)}};
}

}  // namespace

void updateNeighbourCells(Ball& ball, const Grid& grid)
{
    // Two cells along each axis make up all eight neighbours.
    const GridDims& dims = grid.dims;
    const Vec3f vertex = ball.gridVertex();
    const AxisParts x = axisParts(vertex.x, dims.dimX, 1);
    const AxisParts y = axisParts(vertex.y, dims.dimY, dims.dimX);
    const AxisParts z = axisParts(vertex.z, dims.dimZ, dims.dimX * dims.dimY);
    for (int k = 0; k < 8; ++k) {
        const NeighbourSide side = kNeighbourSides[k];
        const int32_t px = x.sides[side.x];
        const int32_t py = y.sides[side.y];
        const int32_t pz = z.sides[side.z];
        ball.neighbourCells[k] = (px < 0 || py < 0 || pz < 0) ? -1 : px + py + pz;
    }
}
