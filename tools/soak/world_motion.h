#pragma once

#include <cstdint>

struct Game;

// How many ticks something moved in, by kind of motion, so that a soak can
// show it has exercised the blocks and not only a still world. A push is
// the ball striking a green block, whether the block moves or not.
struct MotionTally {
    int64_t pushTicks = 0;
    int64_t elevatorTicks = 0;
    int64_t slideTicks = 0;
    int64_t fallTicks = 0;

    MotionTally& operator+=(const MotionTally& other);
};

// Adds this tick's motion: one for each kind that some cell (or the ball)
// shows.
void tallyMotion(const Game& game, MotionTally& tally);
