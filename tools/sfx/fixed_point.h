#pragma once

#include <cstdint>
#include <vector>

// The synthesis works in integers only, so that every build on every machine
// writes the same bytes: no floating point, no library maths.

inline constexpr int kSampleRate = 44100;

// Samples and gains are Q16 fixed point: kUnity is 1.0, a full-scale sample
// or a gain that leaves a signal as it is.
inline constexpr int32_t kUnity = 1 << 16;

// A mono signal at kSampleRate, one Q16 value per sample.
using Signal = std::vector<int32_t>;

// The product of two Q16 values, rounded to the nearest.
constexpr int32_t mulQ16(int64_t a, int64_t b) { return static_cast<int32_t>((a * b + kUnity / 2) >> 16); }

// A gain given in per cent, as Q16.
constexpr int32_t percent(int value) { return value * kUnity / 100; }

// How many samples a stretch of time takes.
constexpr int samplesForMs(int milliseconds) { return milliseconds * kSampleRate / 1000; }
constexpr int samplesForUs(int microseconds) { return microseconds * kSampleRate / 1000000; }
