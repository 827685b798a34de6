#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "model/vec3f.h"
#include "render/cube_geometry.h"
#include "render/frame_overlay.h"
#include "render/material.h"
#include "webgl/block_arrays.h"
#include "webgl/lit_program.h"
#include "webgl/view_matrices.h"

struct BallMesh;
struct Game;

// Draws the game's frame on WebGL from the same platform-free geometry and
// materials as the desktop, in the same order. What the desktop keeps in
// GL's state between draws is kept here: the two materials whose untouched
// slots carry over, and the current normal that draws without a normal
// array light with.
class WebGlScene {
public:
    // Needs the WebGL context current; false when the shaders fail.
    bool create();

    void reshape(int width, int height);

    // Draws one frame from the game as it stands; the frame's own state
    // changes are the caller's (advanceFrameState).
    void draw(const Game& game);

private:
    void drawBlocks(const Game& game, Vec3f eye);
    void drawFlatBatches(const std::vector<FlatBatch>& batches);
    void drawBallSilhouette(const Game& game);
    void drawBallMesh(const BallMesh& mesh);
    void drawBall(const Game& game);
    void drawTitleCursor(int titleSelection);
    void drawGoal(const Game& game);
    void drawHintArrow(const Game& game);
    // Vertices drawn with the current normal and the material in force.
    void drawPlain(const float* vertices, int count, GLenum mode);
    void useMaterial(const Material& material);

    LitProgram program_;
    BlockArrays blocks_;
    GLuint scratchBuffer_ = 0;
    GLuint ballVertexBuffer_ = 0;
    GLuint ballNormalBuffer_ = 0;
    GLuint ballIndexBuffer_ = 0;
    Matrix4 projection_{};
    Material blockMaterial_ = kInitialBlockMaterial;
    Material sharedMaterial_ = kInitialSharedMaterial;
    CubeVertexBuffer cubeVertexBuffer_{};
    Vec3f currentNormal_{0.0f, 0.0f, 1.0f};
};
