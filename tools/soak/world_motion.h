#pragma once

#include <cstdint>

struct Grid;

// How many ticks something moved in, by kind of motion, so that a soak can
// show it has exercised the blocks and not only a still world.
struct MotionTally {
    int64_t elevatorTicks = 0;
    int64_t slideTicks = 0;
    int64_t fallTicks = 0;

    MotionTally& operator+=(const MotionTally& other);
};

// Adds this tick's motion: one for each kind that some cell shows.
void tallyMotion(const Grid& grid, MotionTally& tally);
