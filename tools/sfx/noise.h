#pragma once

#include <cstdint>

#include "sfx/fixed_point.h"

// A xorshift generator with a fixed seed: the same numbers on every machine.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed == 0 ? 1 : seed) {}

    uint32_t next();
    // A sample spread evenly over -kUnity .. kUnity.
    int32_t nextSample();
    // A number in 0 .. limit - 1.
    int32_t below(int32_t limit);

private:
    uint32_t state_;
};

// Full-scale white noise of the given length.
Signal whiteNoise(int samples, uint32_t seed);
