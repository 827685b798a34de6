#pragma once

// How far moving blocks travel per tick.
inline constexpr float kLiftSpeed = 0.11666667f;  // elevators, their loads and falling blocks
inline constexpr float kSlideSpeed = 0.0875f;     // a pushed green block

// One move of a block coordinate: the sum is formed in double precision and
// stored as a float.
inline float movedBy(float coordinate, float step)
{
    return static_cast<float>(static_cast<double>(coordinate) + static_cast<double>(step));
}
