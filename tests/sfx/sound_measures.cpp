/*
 * Works out length, loudness and sign-change rate directly from the samples, with half-open index
 * ranges and 44100 Hz assumed throughout.
 */
#include "sfx/sound_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kRate = 44100.0;
constexpr double kFullScale = 32767.0;

}  // namespace

double durationMs(const std::vector<int16_t>& samples) { return 1000.0 * static_cast<double>(samples.size()) / kRate; }

double peakIn(const std::vector<int16_t>& samples, size_t begin, size_t end)
{
    int loudest = 0;
    for (size_t i = begin; i < end; ++i) {
        // Taken as int, -32768 has the magnitude 32768, so its peak comes out just above 1.
        loudest = std::max(loudest, std::abs(int{samples[i]}));
    }
    return loudest / kFullScale;
}

// Silence gives minus infinity, the logarithm of zero.
double peakDbfs(const std::vector<int16_t>& samples) { return 20.0 * std::log10(peakIn(samples, 0, samples.size())); }

double zeroCrossingRate(const std::vector<int16_t>& samples, size_t begin, size_t end)
{
    int crossings = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    }
    return crossings * kRate / static_cast<double>(end - begin);
}
