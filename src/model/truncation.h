#pragma once

#include <cstdint>

// Conversion of a coordinate to an integer by truncation toward zero, as the
// grid lookups need it. Values beyond the int32 range (and NaN) saturate
// instead of being undefined, so a ball far outside the world still maps to
// "no cell".
inline int32_t truncateTowardZero(double value)
{
    if (value >= 2147483647.0) {
        return INT32_MAX;
    }
    if (!(value > -2147483648.0)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}
