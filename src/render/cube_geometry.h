#pragma once

#include <array>

#include "model/vec3f.h"

// A block is drawn as six four-corner fans, one per face.
inline constexpr int kCubeFaceCount = 6;
inline constexpr int kCubeCornersPerFace = 4;
inline constexpr int kCubeCornerCount = kCubeFaceCount * kCubeCornersPerFace;

using CubeVertexBuffer = std::array<float, kCubeCornerCount * 3>;

inline constexpr std::array<Vec3f, kCubeFaceCount> cubeNormalTable = {{
    {0, 0, -1},
    {0, 0, 1},
    {0, -1, 0},
    {0, 1, 0},
    {-1, 0, 0},
    {1, 0, 0},
}};

// The corners of each face in fan order, in units of the block's half-size.
inline constexpr std::array<Vec3f, kCubeCornerCount> cubeVertexTable = {{
    {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1},
    {-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1},
    {-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1},
}};

// Half the edge of a drawn block: 1.9 instead of the cell's 2, so that
// neighbouring blocks show a gap.
inline constexpr double kDrawnHalfSize = 0.95;

// Writes the corners of the block around centre, shrunk to kDrawnHalfSize.
void fillCubeVertices(Vec3f centre, CubeVertexBuffer& buffer);
