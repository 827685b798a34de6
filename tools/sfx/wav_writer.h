#pragma once

#include <cstdint>
#include <vector>

// A complete RIFF/WAVE file: 16-bit signed PCM, one channel, at the given
// rate.
std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, uint32_t sampleRate);
