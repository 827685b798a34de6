/*
 * Gathers blocks in memory and sends them to WebGL in batches as large as the 16-bit indices are
 * used for. create must run with a GL context current before the first add; a frame is then begin,
 * one add per block, and end. add fills the positions and colours and draws by itself once the
 * batch is full, and end draws the rest. Normals and indices are the same for every batch, so draw
 * uploads only positions and colours.
 */
#include "render/webgl/block_arrays.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// A fan of corners 0, 1, 2, 3 is the triangles (0, 1, 2) and (0, 2, 3).
constexpr std::array<uint16_t, 6> kFanTriangles = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerBlock = kCubeFaceCount * static_cast<int>(kFanTriangles.size());
constexpr int kColourParts = 4;
// 2048 blocks of 24 corners are 49152 corners, so the highest index, 49151, fits in uint16_t.
constexpr size_t kCornersPerDraw = static_cast<size_t>(BlockArrays::kBlocksPerDraw) * kCubeCornerCount;

void uploadStatic(GLenum target, GLuint buffer, const void* data, size_t bytes)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
}

}  // namespace

void BlockArrays::create()
{
    positions_.assign(kCornersPerDraw * 3, 0.0f);
    colours_.assign(kCornersPerDraw * kColourParts, 0.0f);
    std::vector<float> normals;
    std::vector<uint16_t> indices;
    for (int block = 0; block < kBlocksPerDraw; ++block) {
        for (int face = 0; face < kCubeFaceCount; ++face) {
            const Vec3f& faceNormal = cubeNormalTable[static_cast<size_t>(face)];
            for (int corner = 0; corner < kCubeCornersPerFace; ++corner) {
                normals.insert(normals.end(), {faceNormal.x, faceNormal.y, faceNormal.z});
            }
            for (const uint16_t corner : kFanTriangles) {
                // Corners are numbered through the whole batch: face 2 of block 1 starts at (1 * 6
                // + 2) * 4 = 32 and gives the triangles 32, 33, 34 and 32, 34, 35.
                indices.push_back(static_cast<uint16_t>((block * kCubeFaceCount + face) * kCubeCornersPerFace + corner));
            }
        }
    }
    GLuint buffers[4];
    glGenBuffers(4, buffers);
    positionBuffer_ = buffers[0];
    normalBuffer_ = buffers[1];
    colourBuffer_ = buffers[2];
    indexBuffer_ = buffers[3];
    uploadStatic(GL_ARRAY_BUFFER, normalBuffer_, normals.data(), normals.size() * sizeof(float));
    uploadStatic(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices.data(), indices.size() * sizeof(uint16_t));
    // A null pointer reserves the storage without filling it; it must have its full size here,
    // since the glBufferSubData in draw cannot grow it.
    uploadStatic(GL_ARRAY_BUFFER, positionBuffer_, nullptr, positions_.size() * sizeof(float));
    uploadStatic(GL_ARRAY_BUFFER, colourBuffer_, nullptr, colours_.size() * sizeof(float));
}

void BlockArrays::begin(const LitProgram& program, const Material& blockMaterial)
{
    program_ = &program;
    blocks_ = 0;
    anyDrawn_ = false;
    program.setMaterial(blockMaterial, true);
}

void BlockArrays::add(const CubeVertexBuffer& corners, const Material& colour)
{
    const size_t first = static_cast<size_t>(blocks_) * kCubeCornerCount;
    std::copy(corners.begin(), corners.end(), positions_.begin() + static_cast<std::ptrdiff_t>(first * 3));
    float* rgba = &colours_[first * kColourParts];
    for (int corner = 0; corner < kCubeCornerCount; ++corner) {
        // The colour is repeated for each corner because the shader's colour array is read per
        // corner, not per block.
        for (const float part : colour.diffuse) {
            *rgba++ = part;
        }
    }
    // Drawing as soon as the batch is full keeps room in both arrays for the next add.
    if (++blocks_ == kBlocksPerDraw) {
        draw();
    }
}

bool BlockArrays::end()
{
    draw();
    return anyDrawn_;
}

void BlockArrays::draw()
{
    // end also comes here when nothing was added, or when the last add has just filled and drawn a
    // batch.
    if (blocks_ == 0) {
        return;
    }
    const size_t corners = static_cast<size_t>(blocks_) * kCubeCornerCount;
    glBindBuffer(GL_ARRAY_BUFFER, positionBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(corners * 3 * sizeof(float)), positions_.data());
    // The attribute takes its data from the buffer bound at this moment, so each pointer call must
    // follow its own glBindBuffer.
    glVertexAttribPointer(LitProgram::kPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, colourBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(corners * kColourParts * sizeof(float)),
                    colours_.data());
    glVertexAttribPointer(LitProgram::kColour, kColourParts, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, normalBuffer_);
    glVertexAttribPointer(LitProgram::kNormal, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(LitProgram::kPosition);
    glEnableVertexAttribArray(LitProgram::kNormal);
    glEnableVertexAttribArray(LitProgram::kColour);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // With an index buffer bound, the last argument is an offset into it, so nullptr means its
    // first index. Each block takes 6 * 6 = 36 indices.
    glDrawElements(GL_TRIANGLES, blocks_ * kIndicesPerBlock, GL_UNSIGNED_SHORT, nullptr);
    glDisableVertexAttribArray(LitProgram::kColour);
    glDisableVertexAttribArray(LitProgram::kNormal);
    blocks_ = 0;
    anyDrawn_ = true;
}
