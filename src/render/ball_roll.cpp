#include "render/ball_roll.h"

#include <cmath>
#include <cstddef>

#include "model/game.h"
#include "model/goal_sequence.h"
#include "model/vec3f.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr float kQuarterTurn = 1.5707964f;

Vec3f vertexAt(const std::array<float, BallMesh::floatCount>& vertices, int v)
{
    const auto base = static_cast<size_t>(3 * v);
    return {vertices[base], vertices[base + 1], vertices[base + 2]};
}

void storeVertex(std::array<float, BallMesh::floatCount>& vertices, int v, Vec3f p)
{
    const auto base = static_cast<size_t>(3 * v);
    vertices[base] = p.x;
    vertices[base + 1] = p.y;
    vertices[base + 2] = p.z;
}

// Rings equally spaced along the y axis from the pole at -r to the pole at
// +r; every ring repeats its first point as a seam.
void buildTemplate(BallMesh& mesh, float r)
{
    constexpr int angleStep = 360 / BallMesh::sliceCount;
    const float heightStep = 2.0f * r / static_cast<float>(BallMesh::stackCount);
    for (int i = 0; i < BallMesh::ringCount; ++i) {
        const float h = static_cast<float>(i) * heightStep - r;
        const double ringRadius = std::sqrt(static_cast<double>(r) * r - static_cast<double>(h) * h);
        for (int j = 0; j < BallMesh::pointsPerRing; ++j) {
            Vec3f point;
            if (i == 0 || i == BallMesh::stackCount) {
                point = {0.0f, i == 0 ? -r : r, 0.0f};
            } else {
                const double a = j * angleStep * kPi / 180.0;
                point = {static_cast<float>(std::cos(a) * ringRadius), h, static_cast<float>(std::sin(a) * ringRadius)};
            }
            storeVertex(mesh.templateVertices, i * BallMesh::pointsPerRing + j, point);
        }
    }
}

// Two triangles per quad, except next to the poles, where the triangle
// that would collapse onto the pole is left out.
void buildIndices(BallMesh& mesh)
{
    constexpr int n = BallMesh::pointsPerRing;
    size_t next = 0;
    const auto emit = [&](int a, int b, int c) {
        mesh.indices[next++] = static_cast<uint8_t>(a);
        mesh.indices[next++] = static_cast<uint8_t>(b);
        mesh.indices[next++] = static_cast<uint8_t>(c);
    };
    for (int i = 0; i < BallMesh::stackCount; ++i) {
        for (int j = 0; j < BallMesh::sliceCount; ++j) {
            if (i != 0) {
                emit(n * i + j, n * (i + 1) + j, n * i + j + 1);
            }
            if (i != BallMesh::stackCount - 1) {
                emit(n * (i + 1) + j + 1, n * i + j + 1, n * (i + 1) + j);
            }
        }
    }
}

// Turns the template about the horizontal axis across the move, by the
// distance moved in radians.
void rollTemplate(BallMesh& mesh, float dx, float dy)
{
    const float dist = std::sqrt(dx * dx + dy * dy);
    if (dist == 0.0f) {
        return;
    }
    const Vec3f back{-dx / dist, -dy / dist, 0.0f};
    const Vec3f rollAxis = rotateAboutAxis(back, {0.0f, 0.0f, 1.0f}, kQuarterTurn);
    const Rotation roll = rotationAbout(rollAxis, dist);
    for (int v = 0; v < BallMesh::ringCount * BallMesh::pointsPerRing; ++v) {
        storeVertex(mesh.templateVertices, v, rotate(vertexAt(mesh.templateVertices, v), roll));
    }
}

// The ball shrinks to nothing over the goal sequence.
float goalScale(int goalTimer)
{
    if (goalTimer <= 0) {
        return 1.0f;
    }
    return static_cast<float>(static_cast<double>(kGoalSequenceTicks - goalTimer) / kGoalSequenceTicks);
}

// Scales the template and places it at the ball; the scaled offsets also
// serve as the normals, unnormalised.
void placeMesh(BallMesh& mesh, float scale, Vec3f position)
{
    for (int v = 0; v < BallMesh::ringCount * BallMesh::pointsPerRing; ++v) {
        const Vec3f offset = scale * vertexAt(mesh.templateVertices, v);
        storeVertex(mesh.worldVertices, v, offset + position);
        storeVertex(mesh.drawNormals, v, offset);
    }
    mesh.drawVertices = mesh.worldVertices;
}

}  // namespace

void buildBallMesh(Game& game)
{
    BallMesh& mesh = game.ballMesh;
    mesh.frameCounter = 0;
    buildTemplate(mesh, game.ball.radius);
    buildIndices(mesh);
    placeMesh(mesh, 1.0f, game.ball.position);
}

void updateBallMesh(Game& game, float dx, float dy)
{
    if (!game.drawn) {
        return;
    }
    rollTemplate(game.ballMesh, dx, dy);
    placeMesh(game.ballMesh, goalScale(game.goalTimer), game.ball.position);
}
