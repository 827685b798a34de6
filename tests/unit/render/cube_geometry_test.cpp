/*
 * Checks the cube's corner and normal tables and the vertex buffer filled from them. The tables
 * describe a cube with corners at plus and minus 1, listed face by face in fan order. The fill
 * scales them by 0.95 around a centre, so blocks whose centres are 2 apart keep a gap of 0.1.
 */
#include <cmath>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "render/cube_geometry.h"

namespace {

Vec3f bufferPoint(const CubeVertexBuffer& buffer, size_t corner)
{
    return {buffer[3 * corner], buffer[3 * corner + 1], buffer[3 * corner + 2]};
}

int differingAxes(Vec3f a, Vec3f b) { return (a.x != b.x) + (a.y != b.y) + (a.z != b.z); }

TEST(CubeTables, EachFanCoversItsOwnFaceWithoutCrossingItself)
{
    std::set<std::tuple<float, float, float>> normals;
    for (size_t face = 0; face < kCubeFaceCount; ++face) {
        const Vec3f normal = cubeNormalTable[face];
        normals.insert({normal.x, normal.y, normal.z});
        for (size_t k = 0; k < kCubeCornersPerFace; ++k) {
            const Vec3f corner = cubeVertexTable[face * kCubeCornersPerFace + k];
            const Vec3f next = cubeVertexTable[face * kCubeCornersPerFace + (k + 1) % kCubeCornersPerFace];
            // Coordinates are plus or minus 1, so the product is 1 for a corner on this face and
            // -1 for one on the opposite face.
            EXPECT_EQ(dot(corner, normal), 1.0f) << "face " << face << " corner " << k;
            // Neighbours in the fan share an edge of the face, so the four
            // corners run round the square rather than across it.
            EXPECT_EQ(differingAxes(corner, next), 1) << "face " << face << " corner " << k;
        }
    }
    // A set drops repeats, so six entries mean that no two faces share a normal.
    EXPECT_EQ(normals.size(), 6u);
}

TEST(FillCubeVertices, ShrinksTheBlockToAnEdgeOfOnePointNineAroundItsCentre)
{
    CubeVertexBuffer buffer{};
    const Vec3f centre{4.0f, -2.0f, 6.5f};
    fillCubeVertices(centre, buffer);
    for (size_t corner = 0; corner < kCubeCornerCount; ++corner) {
        const Vec3f point = bufferPoint(buffer, corner);
        const Vec3f unit = cubeVertexTable[corner];
        EXPECT_NEAR(point.x, centre.x + 0.95f * unit.x, 1e-6f);
        EXPECT_NEAR(point.y, centre.y + 0.95f * unit.y, 1e-6f);
        EXPECT_NEAR(point.z, centre.z + 0.95f * unit.z, 1e-6f);
    }
}

TEST(FillCubeVertices, AddsTheShrunkCornerInDoublePrecision)
{
    // 1 - 0.95 is 0.05f when rounded once from double; float arithmetic
    // would give 0.0500000119.
    CubeVertexBuffer buffer{};
    fillCubeVertices({1.0f, 1.0f, 1.0f}, buffer);
    // Corner 0 is the one at (-1, -1, -1), so each coordinate comes to 1 - 0.95.
    EXPECT_EQ(bufferPoint(buffer, 0), (Vec3f{0.05f, 0.05f, 0.05f}));
}

}  // namespace
