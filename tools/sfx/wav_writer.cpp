/*
 * Builds a WAV file in memory, header first and samples after it. Both size fields are worked out
 * from the sample count before anything is written, so nothing has to be patched afterwards.
 */
#include "sfx/wav_writer.h"

#include <string_view>

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBytesPerSample = 2;
constexpr uint32_t kFormatChunkSize = 16;
// Counts what follows the RIFF size field, without the samples: 4 + (8 + 16) + 8 = 36.
constexpr uint32_t kHeaderAfterRiffSize = 4 + (8 + kFormatChunkSize) + 8;  // "WAVE", fmt chunk, data header

// WAV fields are little-endian whatever the machine.
void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void putTag(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, uint32_t sampleRate)
{
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<uint8_t> out;
    // The extra 8 bytes are the RIFF tag and its size field, which that size does not count; an
    // empty signal gives 44 bytes.
    out.reserve(8 + kHeaderAfterRiffSize + dataSize);
    putTag(out, "RIFF");
    putLittleEndian(out, kHeaderAfterRiffSize + dataSize, 4);
    putTag(out, "WAVE");

    putTag(out, "fmt ");
    putLittleEndian(out, kFormatChunkSize, 4);
    putLittleEndian(out, kPcmFormat, 2);
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, sampleRate, 4);
    // Bytes per second: 44100 Hz gives 44100 * 1 * 2 = 88200.
    putLittleEndian(out, sampleRate * kChannels * kBytesPerSample, 4);
    putLittleEndian(out, kChannels * kBytesPerSample, 2);
    putLittleEndian(out, 8 * kBytesPerSample, 2);

    putTag(out, "data");
    putLittleEndian(out, dataSize, 4);
    for (int16_t sample : samples) {
        // The unsigned cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE
        // FF.
        putLittleEndian(out, static_cast<uint16_t>(sample), kBytesPerSample);
    }
    return out;
}
