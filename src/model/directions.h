#pragma once

#include "model/vec3f.h"

// Three codes name a grid direction by a number 1..4, each in its own order.
// The numbers are the ones stored in Game and Cell and written in traces, so
// they must keep their values.

// Game::moveDir, the way the ball walks or jumps across; none between walks.
inline constexpr int kMoveNone = 0;
inline constexpr int kMovePlusY = 1;
inline constexpr int kMoveMinusY = 2;
inline constexpr int kMoveMinusX = 3;
inline constexpr int kMovePlusX = 4;

// The unit step of a move on the grid; zero for none.
inline constexpr Vec3f moveHeading(int moveDir)
{
    switch (moveDir) {
    case kMovePlusY:
        return {0.0f, 1.0f, 0.0f};
    case kMoveMinusY:
        return {0.0f, -1.0f, 0.0f};
    case kMoveMinusX:
        return {-1.0f, 0.0f, 0.0f};
    case kMovePlusX:
        return {1.0f, 0.0f, 0.0f};
    default:
        return {};
    }
}

// Cell::slideDir, the way a pushed green block slides; at rest otherwise.
inline constexpr int kSlideAtRest = -1;
inline constexpr int kSlidePlusX = 1;
inline constexpr int kSlideMinusX = 2;
inline constexpr int kSlidePlusY = 3;
inline constexpr int kSlideMinusY = 4;

// Camera::viewQuadrant, the grid direction the camera faces most nearly.
inline constexpr int kViewPlusY = 1;
inline constexpr int kViewMinusY = 2;
inline constexpr int kViewPlusX = 3;
inline constexpr int kViewMinusX = 4;

// The quadrants number 1..4, so tables by quadrant are indexed from quadrant - 1.
inline constexpr bool isViewQuadrant(int quadrant) { return quadrant >= kViewPlusY && quadrant <= kViewMinusX; }
