#pragma once

#include "render/block_faces.h"
#include "render/cube_geometry.h"
#include "render/material.h"

// Blocks gathered into arrays and drawn together, since a software renderer
// pays far more for each draw call and material change than for the
// triangles. Each block keeps the colour it was given, so the picture is
// the one block-by-block drawing gives.
class BlockBatch {
public:
    // Starts a frame of game's blocks seen from eye: the block material's
    // specular part in force, the ambient and diffuse colours taken from
    // each block's own.
    void begin(const Game& game, const Material& blockMaterial, Vec3f eye, bool culling);

    // Adds cell's block with its corners and its ambient and diffuse colour;
    // draws the batch when it is full.
    void add(const Cell& cell, const CubeVertexBuffer& corners, const Material& colour);

    // Draws what is left and leaves the state as the last block's drawing
    // alone would: its face normal current.
    void end();

private:
    void draw();

    BlockFaces faces_;
    bool anyDrawn_ = false;
};
