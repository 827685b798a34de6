/*
 * Combines and scales signals, then turns them into 16-bit samples.
 */
#include "sfx/mixing.h"

#include <algorithm>
#include <cstdlib>

void mixInto(Signal& mix, const Signal& voice, int offset, int32_t gain)
{
    const int end = std::min(static_cast<int>(mix.size()), offset + static_cast<int>(voice.size()));
    // A negative offset drops the head of the voice: at -3, mix[0] receives voice[3].
    for (int i = std::max(offset, 0); i < end; ++i) {
        mix[static_cast<size_t>(i)] += mulQ16(voice[static_cast<size_t>(i - offset)], gain);
    }
}

void modulate(Signal& signal, const Signal& gains)
{
    const size_t count = std::min(signal.size(), gains.size());
    for (size_t i = 0; i < count; ++i) {
        signal[i] = mulQ16(signal[i], gains[i]);
    }
}

void normalizePeak(Signal& signal, int32_t peak)
{
    int64_t loudest = 0;
    for (int32_t sample : signal) {
        loudest = std::max<int64_t>(loudest, std::abs(int64_t{sample}));
    }
    // Silence has no peak to scale and would divide by zero below.
    if (loudest == 0) {
        return;
    }
    for (int32_t& sample : signal) {
        sample = static_cast<int32_t>(sample * int64_t{peak} / loudest);
    }
}

std::vector<int16_t> toPcm16(const Signal& signal)
{
    std::vector<int16_t> out;
    out.reserve(signal.size());
    for (int32_t sample : signal) {
        const int32_t scaled = mulQ16(sample, 32767);
        // kUnity becomes exactly 32767. Voices added together can exceed it, and clamping keeps
        // them from wrapping to the opposite sign.
        out.push_back(static_cast<int16_t>(std::clamp(scaled, -32767, 32767)));
    }
    return out;
}
