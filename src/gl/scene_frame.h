#pragma once

#include "render/cube_geometry.h"
#include "gl/block_batch.h"
#include "render/material.h"

struct Game;

// The drawing state that lives across frames but belongs to no game rule:
// the two materials, whose untouched slots carry over from frame to frame,
// the buffer every block's corners are written into, the arrays the blocks
// are drawn from, and whether faces turned from the eye are left out (they
// never show; switched off only to prove that).
struct SceneRenderer {
    Material blockMaterial = kInitialBlockMaterial;
    Material sharedMaterial = kInitialSharedMaterial;
    CubeVertexBuffer cubeVertexBuffer{};
    BlockBatch blockBatch;
    bool faceCulling = true;
};

// The fixed state set once the window's context exists: depth testing and
// the white light's colours. Lighting itself is switched on every frame.
void initSceneGl();

// The viewport and the perspective for a new window size, the picture kept
// at 4:3 in the middle when asked (fullscreen); the matrix mode is left at
// the projection.
void onReshape(int width, int height, bool fourByThree = false);

// Draws one frame and hands it to swapBuffers.
void onDisplay(Game& game, SceneRenderer& renderer, void (*swapBuffers)());

// Draws the last frame again, as it was, changing nothing in the game: for
// a window uncovered while the game stands still.
void drawFrame(const Game& game, SceneRenderer& renderer, void (*swapBuffers)());
