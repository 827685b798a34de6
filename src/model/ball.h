#pragma once

#include "model/box.h"

struct Grid;

// The player's sphere. Its box centre is the grid vertex nearest to where
// the ball is about to move; the eight cells around that vertex are the only
// ones the collision looks at.
struct Ball : Box {
    int neighbourCells[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    Vec3f position{0.0f, 0.0f, 0.0f};
    float radius = 0.5f;
    Vec3f velocity{0.0f, 0.0f, 0.0f};
    int hitCell = -1;

    Ball() { halfSize = {2.0f, 2.0f, 2.0f}; }

    friend bool operator==(const Ball&, const Ball&) = default;

    Vec3f& gridVertex() { return centre; }
    const Vec3f& gridVertex() const { return centre; }
};

// Fills ball.neighbourCells with the cells that share ball.gridVertex():
// upper layer first, each layer as (-x,-y), (+x,-y), (+x,+y), (-x,+y).
void updateNeighbourCells(Ball& ball, const Grid& grid);
