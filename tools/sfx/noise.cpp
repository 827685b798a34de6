/*
 * Makes repeatable noise from a 32-bit state that moves on with each number drawn.
 */
#include "sfx/noise.h"

#include <cstddef>

uint32_t NoiseSource::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// The shift leaves 17 bits, 0 to 131071, so the sample runs from -65536 to 65535.
int32_t NoiseSource::nextSample() { return static_cast<int32_t>(next() >> 15) - kUnity; }

int32_t NoiseSource::below(int32_t limit) { return static_cast<int32_t>(next() % static_cast<uint32_t>(limit)); }

Signal whiteNoise(int samples, uint32_t seed)
{
    NoiseSource source(seed);
    Signal out(static_cast<size_t>(samples));
    for (int32_t& sample : out) {
        sample = source.nextSample();
    }
    return out;
}
