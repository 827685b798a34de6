/*
 * Shapes the loudness of a signal in place with integer ramps and an exponential decay.
 */
#include "sfx/envelope.h"

#include <algorithm>

namespace {

constexpr int64_t kQ30 = int64_t{1} << 30;

// Scales a sample by step/length: one point of a linear ramp.
void rampSample(int32_t& sample, int step, int length)
{
    sample = static_cast<int32_t>(int64_t{sample} * step / length);
}

void rampUp(Signal& signal, int length)
{
    // A signal shorter than the ramp ends part way up. A length of 0 runs no step, so nothing
    // divides by it.
    const int end = std::min(length, static_cast<int>(signal.size()));
    for (int i = 0; i < end; ++i) {
        rampSample(signal[static_cast<size_t>(i)], i, length);
    }
}

}  // namespace

void applyEnvelope(Signal& signal, const Envelope& envelope)
{
    rampUp(signal, envelope.attack);
    if (envelope.decay == 0) {
        return;
    }
    const int count = static_cast<int>(signal.size());
    int64_t gain = kQ30;
    for (int i = std::min(envelope.attack + envelope.hold, count); i < count; ++i) {
        int32_t& sample = signal[static_cast<size_t>(i)];
        sample = static_cast<int32_t>((sample * gain) >> 30);
        // Losing 1/decay of the gain per sample leaves about 37% after decay samples: with 100,
        // 0.99 to the power of 100 is about 0.366.
        gain -= gain / envelope.decay;
    }
}

void fadeEdges(Signal& signal, int fadeIn, int fadeOut)
{
    rampUp(signal, fadeIn);
    const int count = static_cast<int>(signal.size());
    for (int j = 0; j < std::min(fadeOut, count); ++j) {
        // Counts back from the end, so j = 0 silences the very last sample.
        rampSample(signal[static_cast<size_t>(count - 1 - j)], j, fadeOut);
    }
}
