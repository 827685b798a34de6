/*
 * Changes a byte buffer in place by wrapping addition, so adding 256 minus the key restores it.
 */
#include "sfx/scramble.h"

void scramble(std::vector<uint8_t>& bytes, uint8_t key)
{
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(b + key);
    }
}
