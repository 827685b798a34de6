#pragma once

#include <GL/gl.h>

#include <vector>

#include "render/cube_geometry.h"
#include "render/material.h"

// Blocks gathered into vertex, normal and colour arrays and drawn together,
// since a software renderer pays far more for each draw call and material
// change than for the triangles. Each face is the two triangles its fan
// makes, in the fan's order, and each block keeps the colour it was given,
// so the picture is the one block-by-block drawing gives. Sized once, for
// kBlocksPerBatch blocks at a time.
class BlockBatch {
public:
    static constexpr int kBlocksPerBatch = 1024;

    BlockBatch();

    // Starts a frame's blocks: the block material's specular part in force,
    // the ambient and diffuse colours taken from each block's own.
    void begin(const Material& blockMaterial);

    // Adds one block with its corners and its ambient and diffuse colour;
    // draws the batch when it is full.
    void add(const CubeVertexBuffer& corners, const Material& colour);

    // Draws what is left and leaves the state as the last block's drawing
    // alone would: its face normal current.
    void end();

private:
    void draw();

    std::vector<float> positions_;
    std::vector<float> normals_;
    std::vector<float> colours_;
    std::vector<GLuint> indices_;
    int blocks_ = 0;
    bool anyDrawn_ = false;
};
