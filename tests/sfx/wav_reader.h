#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// What a test needs of a RIFF/WAVE file, read independently of the writer.
struct WavSound {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    std::vector<int16_t> samples;  // 16-bit files only
};

// Nothing when the bytes are not a well-formed WAV file whose RIFF size
// matches its length.
std::optional<WavSound> parseWav(const std::vector<uint8_t>& bytes);
