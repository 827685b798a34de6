#pragma once

#include <cstddef>

#include <gtest/gtest.h>

#include "app/input.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

// Drives the ball through the real key handlers and the real tick.

// The walk key that asks for moveDir under the camera's current view.
inline unsigned char walkKeyFor(const Game& game, int moveDir)
{
    const auto quadrant = static_cast<size_t>(game.camera.viewQuadrant - 1);
    for (size_t row = 0; row < kWalkKeys.size(); ++row) {
        if (walkKeyTable[row][quadrant] == moveDir) {
            return kWalkKeys[row];
        }
    }
    return 0;
}

inline unsigned char pressWalk(Scenario& s, int moveDir)
{
    const unsigned char key = walkKeyFor(s.game, moveDir);
    onKeyDown(s.game, key);
    return key;
}

// Lets a ball dropped on its start cell come to rest on the floor.
inline void comeToRest(Scenario& s) { s.tick(50); }

// The walk is over: the ball stands on the centre at x with every walk flag
// clear.
inline void expectSettledAt(const Scenario& s, float x)
{
    EXPECT_EQ(s.game.ball.position.x, x);
    EXPECT_EQ(s.game.ball.velocity.x, 0.0f);
    EXPECT_EQ(s.game.moving, 0);
    EXPECT_EQ(s.game.keyReleased, 0);
    EXPECT_EQ(s.game.moveDir, kMoveNone);
}
