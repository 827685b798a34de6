#pragma once

#include <cstdint>
#include <vector>

// Stores each byte as the plain byte plus the key, modulo 256, as the game's
// loader expects its sound files.
void scramble(std::vector<uint8_t>& bytes, uint8_t key);
