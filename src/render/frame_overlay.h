#pragma once

#include <vector>

#include "model/vec3f.h"
#include "render/material.h"

struct Game;

// What a stage's frame draws over its specified picture so that heights,
// edges and block kinds read at a glance: flat, unlit, see-through
// batches of triangles or lines, drawn after the blocks and before the ball,
// depth-tested and writing no depth. The title and the ending get none.
struct FlatBatch {
    enum class Shape { Triangles, Lines };
    Shape shape = Shape::Triangles;
    Rgb colour{};
    float alpha = 1.0f;
    std::vector<Vec3f> points;  // three a triangle, two a line
};

// In this order: the height shade of the top faces (a batch per depth), the
// edges where a top face meets empty space, the marks of red, green and blue
// blocks, then the ball's shadow; none empty.
std::vector<FlatBatch> frameOverlay(const Game& game);

// A material that lights to exactly colour with alpha under the scene's one
// white light, whatever the normal: ambient alone, diffuse and specular
// black, since the scene ambient 0.2 and the light's ambient 1 add to 1.2.
Material flatMaterial(const Rgb& colour, float alpha);
