#include "sfx/oscillator.h"

#include <cstddef>

namespace {

// sin(pi/2 * x) ~ x * (a - x^2 * (b - c * x^2)) on [-1, 1], with a = pi/2 and
// b, c chosen so that the curve reaches exactly 1 with zero slope at x = 1.
constexpr int64_t kQ30 = int64_t{1} << 30;
constexpr int64_t kSineA = 1686629713;  // pi/2 in Q30
constexpr int64_t kSineB = 688904866;   // 2c + 0.5 in Q30
constexpr int64_t kSineC = 76016977;    // a - 1.5 in Q30

int64_t mulQ30(int64_t a, int64_t b) { return (a * b) >> 30; }

// Position within the glide, Q16 from 0 to kUnity.
int64_t glideProgress(Glide glide, int index, int samples)
{
    const int64_t linear = int64_t{index} * kUnity / samples;
    if (glide == Glide::EaseOut) {
        const int64_t remaining = kUnity - linear;
        return kUnity - remaining * remaining / kUnity;
    }
    return linear;
}

int32_t waveValue(Waveform waveform, Phase phase)
{
    if (waveform == Waveform::Square) {
        return phase < 0x80000000u ? kUnity : -kUnity;
    }
    return sineQ16(phase);
}

}  // namespace

int32_t sineQ16(Phase phase)
{
    // Fold the cycle onto a half wave from -pi/2 to pi/2: x in Q30 from -1 to 1.
    const auto signedPhase = static_cast<int32_t>(phase);
    int64_t x = signedPhase;  // -2^31 .. 2^31: -pi .. pi
    if (x > (int64_t{1} << 30)) {
        x = (int64_t{1} << 31) - x;
    } else if (x < -(int64_t{1} << 30)) {
        x = -(int64_t{1} << 31) - x;
    }
    const int64_t x2 = mulQ30(x, x);
    const int64_t inner = kSineB - mulQ30(x2, kSineC);
    const int64_t value = mulQ30(x, kSineA - mulQ30(x2, inner));
    return static_cast<int32_t>((value + (kQ30 / kUnity / 2)) >> 14);
}

Phase phaseStep(int64_t milliHz) { return static_cast<Phase>((milliHz << 32) / (int64_t{kSampleRate} * 1000)); }

Signal tone(int samples, const Pitch& pitch, Waveform waveform)
{
    Signal out(static_cast<size_t>(samples));
    Phase phase = 0;
    Phase vibratoPhase = 0;
    const Phase vibratoStep = phaseStep(pitch.vibratoMilliHz);
    const int64_t span = int64_t{pitch.endMilliHz} - pitch.startMilliHz;
    for (int i = 0; i < samples; ++i) {
        out[static_cast<size_t>(i)] = waveValue(waveform, phase);
        const int64_t glided = pitch.startMilliHz + span * glideProgress(pitch.glide, i, samples) / kUnity;
        const int64_t vibrato = int64_t{pitch.vibratoDepthMilliHz} * sineQ16(vibratoPhase) / kUnity;
        phase += phaseStep(glided + vibrato);
        vibratoPhase += vibratoStep;
    }
    return out;
}
