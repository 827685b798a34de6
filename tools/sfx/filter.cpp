/*
 * Filters a signal in place, feeding each output back into the next. The filter state starts at
 * zero on every call, so calls do not affect one another.
 */
#include "sfx/filter.h"

#include <algorithm>

#include "sfx/oscillator.h"

namespace {

// 2*sin(pi*f/fs) in Q16: the tuning coefficient of both filters.
int64_t tuning(int frequencyHz)
{
    // phaseStep takes millihertz, hence the 1000; halving turns the advance 2*pi*f/fs into
    // pi*f/fs.
    const Phase halfAngle = phaseStep(int64_t{frequencyHz} * 1000 / 2);
    return 2 * int64_t{sineQ16(halfAngle)};
}

}  // namespace

void lowPass(Signal& signal, int cutoffHz)
{
    // At a coefficient of 1.0 the samples pass unchanged; above it the state would overshoot its
    // input.
    const int64_t alpha = std::min<int64_t>(tuning(cutoffHz), kUnity);
    int64_t state = 0;
    for (int32_t& sample : signal) {
        state += mulQ16(sample - state, alpha);
        sample = static_cast<int32_t>(state);
    }
}

void bandPass(Signal& signal, int centreHz, int32_t damping)
{
    // A state-variable filter, taking its band-pass output.
    const int64_t f = tuning(centreHz);
    int64_t low = 0;
    int64_t band = 0;
    for (int32_t& sample : signal) {
        low += mulQ16(f, band);
        const int64_t high = sample - low - mulQ16(damping, band);
        band += mulQ16(f, high);
        sample = static_cast<int32_t>(band);
    }
}
