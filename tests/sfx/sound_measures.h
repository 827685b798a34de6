#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Listen-free measures of 16-bit mono samples at 44100 Hz.

double durationMs(const std::vector<int16_t>& samples);

// The loudest sample in dB below full scale (32767).
double peakDbfs(const std::vector<int16_t>& samples);

// The loudest sample in [begin, end), as a fraction of full scale.
double peakIn(const std::vector<int16_t>& samples, size_t begin, size_t end);

// Sign changes per second over [begin, end): a rough measure of pitch or
// brightness.
double zeroCrossingRate(const std::vector<int16_t>& samples, size_t begin, size_t end);
