/*
 * Scales the unit corner table and moves it to a block's centre, writing x, y, z per corner in
 * table order, so each run of twelve floats is one face's fan.
 */
#include "render/cube_geometry.h"

#include <cstddef>

namespace {

float shrunkCorner(float centre, float unitCorner) { return static_cast<float>(centre + kDrawnHalfSize * unitCorner); }

}  // namespace

void fillCubeVertices(Vec3f centre, CubeVertexBuffer& buffer)
{
    for (size_t corner = 0; corner < cubeVertexTable.size(); ++corner) {
        const Vec3f& unit = cubeVertexTable[corner];
        buffer[3 * corner] = shrunkCorner(centre.x, unit.x);
        buffer[3 * corner + 1] = shrunkCorner(centre.y, unit.y);
        buffer[3 * corner + 2] = shrunkCorner(centre.z, unit.z);
    }
}
