/*
 * Gathers block faces into flat arrays that are sized once and reused for each batch. A frame
 * starts with begin, which stores the eye and surveys buried faces when culling is on; add then
 * tests a block's six faces and appends those it keeps. The caller must draw and clear as soon as
 * add returns true, because addFace writes without checking for room.
 */
#include "render/block_faces.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// A fan of corners 0, 1, 2, 3 is the triangles (0, 1, 2) and (0, 2, 3).
constexpr std::array<int, 6> kFanTriangles = {0, 1, 2, 0, 2, 3};
constexpr size_t kCornersPerDraw = static_cast<size_t>(BlockFaces::kFacesPerDraw) * kCubeCornersPerFace;

Vec3f cornerAt(const float* corners, int corner)
{
    const float* xyz = corners + 3 * corner;
    return {xyz[0], xyz[1], xyz[2]};
}

Vec3f faceCentre(const float* corners)
{
    Vec3f sum;
    for (int corner = 0; corner < kCubeCornersPerFace; ++corner) {
        sum = sum + cornerAt(corners, corner);
    }
    return 0.25f * sum;
}

}  // namespace

bool faceTurnedToEye(Vec3f eye, Vec3f faceCentre, Vec3f normal) { return dot(eye - faceCentre, normal) > 0.0f; }

BlockFaces::BlockFaces()
    : positions_(kCornersPerDraw * 3), normals_(kCornersPerDraw * 3), colours_(kCornersPerDraw * kColourParts)
{
    // The highest corner number is 12288 * 4 - 1 = 49151, which uint16_t can hold.
    static_assert(kCornersPerDraw <= 65536, "corner numbers must fit 16-bit indices");
    indices_.reserve(static_cast<size_t>(kFacesPerDraw) * kIndicesPerFace);
    for (int face = 0; face < kFacesPerDraw; ++face) {
        for (const int corner : kFanTriangles) {
            // Face 1 starts at corner 4, so its triangles are (4, 5, 6) and (4, 6, 7).
            indices_.push_back(static_cast<uint16_t>(face * kCubeCornersPerFace + corner));
        }
    }
}

void BlockFaces::begin(const Game& game, Vec3f eye, bool culling)
{
    eye_ = eye;
    culling_ = culling;
    faces_ = 0;
    // Without culling the sums may still be an earlier frame's, so add must not consult them then.
    if (culling) {
        buried_.survey(game);
    }
}

bool BlockFaces::add(const Cell& cell, const CubeVertexBuffer& corners, const Material& colour)
{
    const FaceMask buried = culling_ ? buried_.hiddenFaces(cell, eye_) : 0;
    for (int face = 0; face < kCubeFaceCount; ++face) {
        const float* faceCorners = &corners[static_cast<size_t>(3 * kCubeCornersPerFace * face)];
        const Vec3f& normal = cubeNormalTable[static_cast<size_t>(face)];
        const bool seen = faceTurnedToEye(eye_, faceCentre(faceCorners), normal) && (buried & (1u << face)) == 0;
        if (!culling_ || seen) {
            addFace(faceCorners, normal, colour);
        }
    }
    // The limit is 12288 - 6 = 12282: that many faces still leave room for a whole block, 12283 do
    // not.
    return faces_ > kFacesPerDraw - kCubeFaceCount;
}

void BlockFaces::addFace(const float* corners, Vec3f normal, const Material& colour)
{
    const size_t first = static_cast<size_t>(faces_) * kCubeCornersPerFace;
    std::copy(corners, corners + 3 * kCubeCornersPerFace, positions_.begin() + static_cast<std::ptrdiff_t>(first * 3));
    float* xyz = &normals_[first * 3];
    float* rgba = &colours_[first * kColourParts];
    for (int corner = 0; corner < kCubeCornersPerFace; ++corner) {
        *xyz++ = normal.x;
        *xyz++ = normal.y;
        *xyz++ = normal.z;
        rgba = std::copy(colour.diffuse.begin(), colour.diffuse.end(), rgba);
    }
    ++faces_;
}
