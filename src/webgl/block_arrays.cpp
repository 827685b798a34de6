/*
 * Gathers block faces in main memory and sends them to GL in batches, so that many blocks share
 * one draw call. The buffers get their size once, in create, and each batch overwrites only as
 * much of their front as it needs. A frame calls begin, then add for each block, then end; a batch
 * goes out early when add is told that it is time, and end sends the rest.
 */
#include "webgl/block_arrays.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "webgl/gl_buffers.h"

namespace {

template <typename T>
GLsizeiptr bytesOf(const std::vector<T>& data)
{
    return static_cast<GLsizeiptr>(data.size() * sizeof(T));
}

template <typename T>
void upload(GLenum target, GLuint buffer, const std::vector<T>& data, const void* contents)
{
    glBindBuffer(target, buffer);
    glBufferData(target, bytesOf(data), contents, GL_STATIC_DRAW);
}

// The first count values of data into buffer, bound to the attribute.
void uploadAttribute(GLuint buffer, GLuint attribute, int parts, const std::vector<float>& data, size_t count)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(float)), data.data());
    glVertexAttribPointer(attribute, parts, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

}  // namespace

void BlockArrays::create()
{
    generateBuffers({&positionBuffer_, &normalBuffer_, &colourBuffer_, &indexBuffer_});
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, faces_.indices(), faces_.indices().data());
    // Null contents only reserve room of the vector's present size; draw fills it later. The
    // vectors must have their full length by now, since glBufferSubData cannot make a buffer grow.
    upload(GL_ARRAY_BUFFER, positionBuffer_, faces_.positions(), nullptr);
    upload(GL_ARRAY_BUFFER, normalBuffer_, faces_.normals(), nullptr);
    upload(GL_ARRAY_BUFFER, colourBuffer_, faces_.colours(), nullptr);
}

void BlockArrays::begin(const LitProgram& program, const Material& blockMaterial, const Game& game, Vec3f eye)
{
    program_ = &program;
    faces_.begin(game, eye, true);
    anyDrawn_ = false;
    program.setMaterial(blockMaterial, true);
}

void BlockArrays::add(const Cell& cell, const CubeVertexBuffer& corners, const Material& colour)
{
    // Set before the faces are looked at, so end answers true even for a block that added none.
    anyDrawn_ = true;
    if (faces_.add(cell, corners, colour)) {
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
    if (faces_.faces() == 0) {
        return;
    }
    // Counts are in floats from here on: with 4 corners to a face, 10 faces make 40 corners and
    // 120 position values.
    const size_t corners = static_cast<size_t>(faces_.faces()) * kCubeCornersPerFace;
    uploadAttribute(positionBuffer_, LitProgram::kPosition, 3, faces_.positions(), corners * 3);
    uploadAttribute(normalBuffer_, LitProgram::kNormal, 3, faces_.normals(), corners * 3);
    uploadAttribute(colourBuffer_, LitProgram::kColour, BlockFaces::kColourParts, faces_.colours(),
                    corners * BlockFaces::kColourParts);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glDrawElements(GL_TRIANGLES, faces_.indexCount(), GL_UNSIGNED_SHORT, nullptr);
    // The scene's other draws set up no colour array, so one left on would still be read from this
    // buffer for their vertices.
    glDisableVertexAttribArray(LitProgram::kColour);
    glDisableVertexAttribArray(LitProgram::kNormal);
    faces_.clear();
}
