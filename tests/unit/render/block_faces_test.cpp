/*
 * Checks how BlockFaces gathers cube faces for drawing. begin takes the eye and the culling
 * choice, add appends the faces of one block and reports when the batch should be drawn, and clear
 * empties the batch. The tests read positions, normals, colours and indices back from flat arrays
 * in which a face takes four corners.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "render/block_faces.h"

#include "support/scenario.h"

namespace {

constexpr Material kRed{{0.1f, 0, 0, 1}, {0.9f, 0.1f, 0.2f, 1.0f}, {0, 0, 0, 1}, 1.0f};

using Normal = std::tuple<float, float, float>;

// The normals of the faces gathered, one per face.
std::set<Normal> keptNormals(const BlockFaces& faces)
{
    // Takes the normal of each face's first corner. The set drops order and duplicates, so it
    // suits the faces of a single block.
    std::set<Normal> normals;
    for (int face = 0; face < faces.faces(); ++face) {
        const float* n = &faces.normals()[static_cast<size_t>(face) * kCubeCornersPerFace * 3];
        normals.insert({n[0], n[1], n[2]});
    }
    return normals;
}

// A block's cell off its grid place, so that only the turn of its faces
// decides which are kept.
Cell blockAt(Vec3f centre)
{
    Cell cell;
    cell.occupied = 1;
    cell.centre = centre;
    cell.ix = -1;
    return cell;
}

BlockFaces facesOfBlockAt(Vec3f centre, Vec3f eye, bool culling = true)
{
    Scenario s;
    BlockFaces faces;
    CubeVertexBuffer corners{};
    fillCubeVertices(centre, corners);
    faces.begin(s.game, eye, culling);
    faces.add(blockAt(centre), corners, kRed);
    return faces;
}

TEST(BlockFaces, KeepsExactlyTheFacesTurnedToTheEye)
{
    struct Case {
        std::string view;
        Vec3f eye;
        std::set<Normal> kept;
    };
    // A face is kept when the eye lies strictly in front of its plane. The faces are 0.95 from the
    // centre, so an eye at (10, 0, 0) is beyond the +x plane alone, and one at z 0.95 is level
    // with the +z face and loses it.
    const std::vector<Case> cases = {
        {"straight on", {10, 0, 0}, {{1, 0, 0}}},
        {"along an edge", {-10, 0, -10}, {{-1, 0, 0}, {0, 0, -1}}},
        {"from a corner", {5, -5, 5}, {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}},
        // Level with a face's plane the face is seen edge on, as a line.
        {"level with the top face", {0, 5, 0.95f}, {{0, 1, 0}}},
        {"inside the block", {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keptNormals(facesOfBlockAt({0, 0, 0}, c.eye)), c.kept) << c.view;
    }
}

TEST(BlockFaces, KeepsAFaceAgainstANeighbourSinceTheGapShowsIt)
{
    // Blocks at x = 0 and x = 2: the first one's +x face looks into the gap.
    Scenario s;
    BlockFaces faces;
    CubeVertexBuffer corners{};
    faces.begin(s.game, {10, 0, 0}, true);
    for (const float x : {0.0f, 2.0f}) {
        fillCubeVertices({x, 0, 0}, corners);
        faces.add(blockAt({x, 0, 0}), corners, kRed);
    }
    // Seen from x 10 each block keeps just its +x face, at 0.95 and 2.95. The second face starts
    // at float 12, after four corners of three floats.
    ASSERT_EQ(faces.faces(), 2);
    EXPECT_FLOAT_EQ(faces.positions()[0], 0.95f) << "the first block's face in the gap comes first";
    EXPECT_FLOAT_EQ(faces.positions()[12], 2.95f);
}

TEST(BlockFaces, WithoutCullingKeepsAllSixFacesInTableOrderWithTheirCornersColourAndTriangles)
{
    const BlockFaces faces = facesOfBlockAt({1, 2, 3}, {10, 0, 0}, false);
    ASSERT_EQ(faces.faces(), kCubeFaceCount);
    CubeVertexBuffer corners{};
    fillCubeVertices({1, 2, 3}, corners);
    for (int corner = 0; corner < kCubeCornerCount; ++corner) {
        const size_t at = static_cast<size_t>(corner);
        // The division gives the face that a corner belongs to, so corner 5 is checked against
        // normal 1.
        const Vec3f& normal = cubeNormalTable[at / kCubeCornersPerFace];
        EXPECT_EQ(faces.positions()[3 * at], corners[3 * at]) << corner;
        EXPECT_EQ(faces.positions()[3 * at + 2], corners[3 * at + 2]) << corner;
        EXPECT_EQ(faces.normals()[3 * at + 1], normal.y) << corner;
        EXPECT_EQ(faces.colours()[4 * at + 2], kRed.diffuse[2]) << corner;
    }
    // A face takes six indices. The second one starts at corner 4 and is split into two triangles
    // that share the edge from 4 to 6.
    const std::vector<uint16_t> secondFace(faces.indices().begin() + 6, faces.indices().begin() + 12);
    EXPECT_EQ(secondFace, (std::vector<uint16_t>{4, 5, 6, 4, 6, 7}));
}

TEST(BlockFaces, AsksToBeDrawnOnceAnotherBlockMightNotFitAndStartsEmptyAfterClear)
{
    Scenario s;
    BlockFaces faces;
    CubeVertexBuffer corners{};
    fillCubeVertices({0, 0, 0}, corners);
    // With culling off a block adds all six faces, which makes the count below exact; with it on,
    // an eye at the block's centre would keep none.
    faces.begin(s.game, {}, false);
    const Cell cell = blockAt({0, 0, 0});
    const int blocks = BlockFaces::kFacesPerDraw / kCubeFaceCount;
    for (int block = 1; block < blocks; ++block) {
        ASSERT_FALSE(faces.add(cell, corners, kRed)) << block;
    }
    EXPECT_TRUE(faces.add(cell, corners, kRed));
    EXPECT_EQ(faces.indexCount(), static_cast<int>(faces.indices().size()));
    faces.clear();
    EXPECT_EQ(faces.faces(), 0);
}

}  // namespace
