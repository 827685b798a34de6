/*
 * Draws a frame's blocks with fixed-function vertex arrays, a batch at a time. The constructor
 * fills the normals and indices once, since they depend only on a block's place in the batch; add
 * writes just positions and colours. The calls must run begin, any number of add, then end: a full
 * batch is drawn from within add, and end draws the remainder. Each draw empties the batch, so the
 * same arrays serve the next blocks.
 */
#include "render/gl/block_batch.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "render/gl/gl_material.h"

namespace {

// A fan of corners 0, 1, 2, 3 is the triangles (0, 1, 2) and (0, 2, 3).
constexpr std::array<GLuint, 6> kFanTriangles = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerBlock = kCubeFaceCount * static_cast<int>(kFanTriangles.size());
constexpr int kColourParts = 4;

size_t vertexCount() { return static_cast<size_t>(BlockBatch::kBlocksPerBatch) * kCubeCornerCount; }

}  // namespace

BlockBatch::BlockBatch()
    : positions_(vertexCount() * 3), normals_(vertexCount() * 3), colours_(vertexCount() * kColourParts),
      indices_(static_cast<size_t>(kBlocksPerBatch) * kIndicesPerBlock)
{
    // Every block has the same normals and triangles in the same places;
    // the renderer shades each corner once however many triangles share it.
    size_t normal = 0;
    size_t index = 0;
    for (GLuint block = 0; block < kBlocksPerBatch; ++block) {
        for (GLuint face = 0; face < kCubeFaceCount; ++face) {
            const Vec3f& faceNormal = cubeNormalTable[face];
            for (int corner = 0; corner < kCubeCornersPerFace; ++corner) {
                normals_[normal++] = faceNormal.x;
                normals_[normal++] = faceNormal.y;
                normals_[normal++] = faceNormal.z;
            }
            for (const GLuint corner : kFanTriangles) {
                // With six faces of four corners, corner 3 of face 2 in block 1 is vertex (1 * 6 +
                // 2) * 4 + 3 = 35.
                indices_[index++] = (block * kCubeFaceCount + face) * kCubeCornersPerFace + corner;
            }
        }
    }
}

void BlockBatch::begin(const Material& blockMaterial)
{
    blocks_ = 0;
    anyDrawn_ = false;
    applyMaterial(blockMaterial);
    // Chosen here but enabled only in draw, so the colour arrays replace ambient and diffuse while
    // specular and shininess stay as just applied.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

void BlockBatch::add(const CubeVertexBuffer& corners, const Material& colour)
{
    const size_t first = static_cast<size_t>(blocks_) * kCubeCornerCount;
    std::copy(corners.begin(), corners.end(), positions_.begin() + static_cast<std::ptrdiff_t>(first * 3));
    float* rgba = &colours_[first * kColourParts];
    for (int corner = 0; corner < kCubeCornerCount; ++corner) {
        for (const float part : colour.diffuse) {
            *rgba++ = part;
        }
    }
    // Drawing as soon as the batch fills keeps blocks_ below the limit on entry, so the copies
    // above stay inside the arrays.
    if (++blocks_ == kBlocksPerBatch) {
        draw();
    }
}

void BlockBatch::end()
{
    draw();
    // Drawing from a normal array leaves the current normal undefined, so it is set again here;
    // with no block drawn it was never disturbed.
    if (anyDrawn_) {
        const Vec3f& last = cubeNormalTable.back();
        glNormal3f(last.x, last.y, last.z);
    }
}

void BlockBatch::draw()
{
    if (blocks_ == 0) {
        return;
    }
    glEnable(GL_COLOR_MATERIAL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions_.data());
    glNormalPointer(GL_FLOAT, 0, normals_.data());
    glColorPointer(kColourParts, GL_FLOAT, 0, colours_.data());
    glDrawElements(GL_TRIANGLES, blocks_ * kIndicesPerBlock, GL_UNSIGNED_INT, indices_.data());
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // Left enabled, it would let later colour calls overwrite the material.
    glDisable(GL_COLOR_MATERIAL);
    blocks_ = 0;
    anyDrawn_ = true;
}
