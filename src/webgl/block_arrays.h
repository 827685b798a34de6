#pragma once

#include <GLES2/gl2.h>

#include "render/block_faces.h"
#include "render/cube_geometry.h"
#include "render/material.h"
#include "webgl/lit_program.h"

// The frame's block faces turned to the eye, put into vertex buffers and
// drawn a batch at a time, each block in its own colour through the colour
// array.
class BlockArrays {
public:
    // Creates the buffers; the triangles never change.
    void create();

    void begin(const LitProgram& program, const Material& blockMaterial, const Game& game, Vec3f eye);
    void add(const Cell& cell, const CubeVertexBuffer& corners, const Material& colour);
    // Draws what is left; true when any block was drawn this frame.
    bool end();

private:
    void draw();

    const LitProgram* program_ = nullptr;
    GLuint positionBuffer_ = 0;
    GLuint normalBuffer_ = 0;
    GLuint colourBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    BlockFaces faces_;
    bool anyDrawn_ = false;
};
