#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "render/cube_geometry.h"
#include "render/material.h"
#include "render/webgl/lit_program.h"

// The frame's blocks gathered into vertex buffers and drawn a batch at a
// time, each face as the two triangles of its fan, each block in its own
// colour through the colour array.
class BlockArrays {
public:
    // 16-bit indices reach this many blocks of 24 corners.
    static constexpr int kBlocksPerDraw = 2048;

    // Creates the buffers; the normals and the triangles never change.
    void create();

    void begin(const LitProgram& program, const Material& blockMaterial);
    void add(const CubeVertexBuffer& corners, const Material& colour);
    // Draws what is left; true when any block was drawn this frame.
    bool end();

private:
    void draw();

    const LitProgram* program_ = nullptr;
    GLuint positionBuffer_ = 0;
    GLuint normalBuffer_ = 0;
    GLuint colourBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<float> positions_;
    std::vector<float> colours_;
    int blocks_ = 0;
    bool anyDrawn_ = false;
};
