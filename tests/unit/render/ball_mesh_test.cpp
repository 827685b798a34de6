/*
 * Builds the ball's mesh and rolls it to check the chain between its vertex buffers. The template
 * holds the rolled sphere around the origin, the world copy adds the ball's position, and the draw
 * vertices and normals also shrink with the goal sequence. The build has to come first, because an
 * update turns the template it finds, and so the turns add up over the ticks. The move is passed
 * to the update as an argument, while position and goal timer are read from the game.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>

#include <gtest/gtest.h>

#include "model/game.h"
#include "headless/headless_platform.h"
#include "render/ball_roll.h"
#include "support/case_name.h"

namespace {

constexpr int kVertexCount = BallMesh::ringCount * BallMesh::pointsPerRing;

// The buffers are flat runs of x, y, z, so point v starts at 3 * v: point 13 takes floats 39 to
// 41.
Vec3f vertex(const std::array<float, BallMesh::floatCount>& values, int v)
{
    const auto base = static_cast<size_t>(3 * v);
    return {values[base], values[base + 1], values[base + 2]};
}

float length(Vec3f v) { return std::sqrt(dot(v, v)); }

Vec3f cross(Vec3f a, Vec3f b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

void expectNear(Vec3f actual, Vec3f expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The order of the members matters: the game is constructed on the platform, and mesh refers into
// the game, so each must follow the one it uses.
struct MeshFixture : ::testing::Test {
    HeadlessPlatform platform;
    Game game{platform, "."};
    BallMesh& mesh = game.ballMesh;

    void SetUp() override
    {
        // updateBallMesh leaves the mesh of an undrawn game as it is, so the roll and shrink tests
        // need this flag. The position is set before the build, which adds it to the world and
        // draw vertices.
        game.drawn = true;
        game.ball.position = {4.0f, 2.0f, -1.5f};
        buildBallMesh(game);
    }
};

using BallMeshBuild = MeshFixture;
using BallMeshUpdate = MeshFixture;

TEST_F(BallMeshBuild, PlacesEveryPointOnTheSphereWithPolesOnTheYAxis)
{
    for (int v = 0; v < kVertexCount; ++v) {
        EXPECT_NEAR(length(vertex(mesh.templateVertices, v)), 0.5f, 1e-6f) << "vertex " << v;
    }
    for (int j = 0; j < BallMesh::pointsPerRing; ++j) {
        EXPECT_EQ(vertex(mesh.templateVertices, j), (Vec3f{0, -0.5f, 0}));
        EXPECT_EQ(vertex(mesh.templateVertices, 12 * BallMesh::pointsPerRing + j), (Vec3f{0, 0.5f, 0}));
    }
    // Rings are equally spaced in height; each repeats its first point as a seam.
    for (int i = 1; i < BallMesh::stackCount; ++i) {
        const int first = i * BallMesh::pointsPerRing;
        EXPECT_NEAR(vertex(mesh.templateVertices, first).y, -0.5f + static_cast<float>(i) / 12.0f, 1e-6f);
        EXPECT_NEAR(vertex(mesh.templateVertices, first + 12).x, vertex(mesh.templateVertices, first).x, 1e-6f);
        EXPECT_NEAR(vertex(mesh.templateVertices, first + 12).z, vertex(mesh.templateVertices, first).z, 1e-6f);
    }
}

TEST_F(BallMeshBuild, IndexesEveryTriangleOutwardWithNoneCollapsedOntoAPole)
{
    // Twelve sectors over twelve bands: the two pole bands give 12 triangles each and the ten
    // between them 24 each, so 24 + 240 = 264 triangles, or 792 indices.
    ASSERT_EQ(mesh.indices.size(), 792u);
    EXPECT_LT(*std::max_element(mesh.indices.begin(), mesh.indices.end()), kVertexCount);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3f a = vertex(mesh.templateVertices, mesh.indices[t]);
        const Vec3f b = vertex(mesh.templateVertices, mesh.indices[t + 1]);
        const Vec3f c = vertex(mesh.templateVertices, mesh.indices[t + 2]);
        const Vec3f centroid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        // The sphere is centred on the origin, so the centroid points outward, and a positive
        // product means that the triangle's normal does too. A triangle with two equal corners has
        // a zero cross product and fails as well.
        EXPECT_GT(dot(cross(b - a, c - a), centroid), 0.0f) << "triangle " << t / 3;
        const int onSouthPole = static_cast<int>(std::count_if(&mesh.indices[t], &mesh.indices[t] + 3,
                                                               [](uint8_t i) { return i < BallMesh::pointsPerRing; }));
        const int onNorthPole = static_cast<int>(std::count_if(
            &mesh.indices[t], &mesh.indices[t] + 3, [](uint8_t i) { return i >= 12 * BallMesh::pointsPerRing; }));
        EXPECT_LE(onSouthPole, 1) << "triangle " << t / 3;
        EXPECT_LE(onNorthPole, 1) << "triangle " << t / 3;
        // The first band's twelve triangles each reach the pole once.
        if (t < 36) {
            EXPECT_EQ(onSouthPole, 1) << "triangle " << t / 3;
        }
    }
}

TEST_F(BallMeshBuild, DrawsAFullSizeBallAtThePositionBeforeAnyUpdate)
{
    for (int v = 0; v < kVertexCount; ++v) {
        const Vec3f offset = vertex(mesh.templateVertices, v);
        EXPECT_EQ(vertex(mesh.worldVertices, v), offset + game.ball.position);
        EXPECT_EQ(vertex(mesh.drawVertices, v), offset + game.ball.position);
        EXPECT_EQ(vertex(mesh.drawNormals, v), offset);
    }
    EXPECT_EQ(mesh.frameCounter, 0);
}

struct RollCase {
    const char* name;
    float dx;
    float dy;
    Vec3f axis;
    float angle;
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

struct BallMeshRoll : MeshFixture, ::testing::WithParamInterface<RollCase> {};

TEST_P(BallMeshRoll, TurnsTheTemplateAboutTheAxisAcrossTheMoveByTheDistance)
{
    const RollCase& c = GetParam();
    const auto before = mesh.templateVertices;
    // The position moves by 1 while the move passed in is smaller or zero, which shows that the
    // move sets just the roll and the position just the offset.
    game.ball.position = {5.0f, 2.0f, -1.5f};
    updateBallMesh(game, c.dx, c.dy);
    for (int v = 0; v < kVertexCount; ++v) {
        const Vec3f expected = rotateAboutAxis(vertex(before, v), c.axis, c.angle);
        expectNear(vertex(mesh.templateVertices, v), expected, 2e-6f);
        expectNear(vertex(mesh.worldVertices, v), vertex(mesh.templateVertices, v) + game.ball.position, 1e-6f);
    }
}

// The axis is the move turned a quarter in the plane, (dy, -dx) over its length, and the angle in
// radians is that length: (-0.3, 0.4) has length 0.5 and gives (0.8, 0.6, 0). Without a move there
// is no length to divide by; the angle is 0 and the axis has no effect.
INSTANTIATE_TEST_SUITE_P(Moves, BallMeshRoll,
                         ::testing::Values(RollCase{"WalkPlusX", 0.14142f, 0.0f, {0, -1, 0}, 0.14142f},
                                           RollCase{"WalkPlusY", 0.0f, 0.14142f, {1, 0, 0}, 0.14142f},
                                           RollCase{"Diagonal", -0.3f, 0.4f, {0.8f, 0.6f, 0}, 0.5f},
                                           RollCase{"NoHorizontalMotion", 0.0f, 0.0f, {0, 0, 1}, 0.0f}),
                         caseName);

TEST_F(BallMeshUpdate, RollingForwardMovesTheFrontDownAndTheTopForward)
{
    const int front = 6 * BallMesh::pointsPerRing;  // the equator point at +x
    updateBallMesh(game, 0.14142f, 0.0f);
    // Positive z is down, so the front point sinks by 0.5 * sin(0.14142), about 0.07.
    expectNear(vertex(mesh.templateVertices, front), {0.5f * std::cos(0.14142f), 0, 0.5f * std::sin(0.14142f)}, 1e-6f);
}

TEST_F(BallMeshUpdate, KeepsTheRotationOfEveryTickInTheTemplate)
{
    const auto before = mesh.templateVertices;
    updateBallMesh(game, 0.1f, 0.0f);
    updateBallMesh(game, 0.1f, 0.0f);
    for (int v = 0; v < kVertexCount; ++v) {
        expectNear(vertex(mesh.templateVertices, v), rotateAboutAxis(vertex(before, v), {0, -1, 0}, 0.2f), 2e-6f);
    }
}

TEST_F(BallMeshUpdate, LeavesTheMeshOfAGameNobodyDrawsAsItWasBuilt)
{
    // Held by value, since mesh is a reference to the live one. The position, goal timer and move
    // used below would each alter the draw vertices if the update ran.
    const BallMesh built = mesh;
    game.drawn = false;
    game.ball.position = {5.0f, 2.0f, -1.5f};
    game.goalTimer = 100;
    updateBallMesh(game, 0.3f, 0.4f);
    EXPECT_EQ(mesh.templateVertices, built.templateVertices);
    EXPECT_EQ(mesh.drawVertices, built.drawVertices);
    EXPECT_EQ(mesh.drawNormals, built.drawNormals);
}

struct ScaleCase {
    const char* name;
    int goalTimer;
    float scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name << " (goalTimer " << c.goalTimer << ")"; }

struct BallMeshGoalShrink : MeshFixture, ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BallMeshGoalShrink, ScalesPositionsAndNormalsAlike)
{
    game.goalTimer = GetParam().goalTimer;
    const float s = GetParam().scale;
    updateBallMesh(game, 0.0f, 0.0f);
    for (int v = 0; v < kVertexCount; ++v) {
        const Vec3f offset = vertex(mesh.templateVertices, v);
        expectNear(vertex(mesh.drawVertices, v), s * offset + game.ball.position, 1e-6f);
        expectNear(vertex(mesh.drawNormals, v), s * offset, 1e-7f);
        // The normals are not brought back to unit length: they start at the radius, 0.5, and
        // shrink with the scale. fabs is for timer 201, whose scale is negative.
        EXPECT_NEAR(length(vertex(mesh.drawNormals, v)), 0.5f * std::fabs(s), 1e-6f);
    }
}

// The scale is 1 - goalTimer / 200 with no lower limit: 100 gives 0.5, and 201 gives -0.005, which
// mirrors the tiny ball through its centre.
INSTANTIATE_TEST_SUITE_P(GoalTimers, BallMeshGoalShrink,
                         ::testing::Values(ScaleCase{"BeforeTheGoal", 0, 1.0f}, ScaleCase{"Halfway", 100, 0.5f},
                                           ScaleCase{"Vanished", 200, 0.0f}, ScaleCase{"PastTheEnd", 201, -0.005f}),
                         caseName);

TEST_F(BallMeshUpdate, VanishesIntoThePointAtTheEndOfTheGoalSequence)
{
    game.goalTimer = 200;
    updateBallMesh(game, 0.0f, 0.0f);
    for (int v = 0; v < kVertexCount; ++v) {
        EXPECT_EQ(vertex(mesh.drawVertices, v), game.ball.position);
        EXPECT_EQ(vertex(mesh.drawNormals, v), (Vec3f{0, 0, 0}));
    }
}

}  // namespace
