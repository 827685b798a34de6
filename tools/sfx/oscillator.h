#pragma once

#include <cstdint>

#include "sfx/fixed_point.h"

// A full cycle of phase is 2^32, so a 32-bit phase wraps exactly once per
// period.
using Phase = uint32_t;

// sin(2*pi*phase/2^32) in Q16, within about 0.0005 of the true value.
int32_t sineQ16(Phase phase);

// The phase advance per sample of a frequency given in millihertz.
Phase phaseStep(int64_t milliHz);

enum class Waveform { Sine, Square };

// How the frequency travels from its start to its end over a tone.
enum class Glide {
    Linear,
    EaseOut,  // quick at first, slowing towards the end
};

struct Pitch {
    int32_t startMilliHz;
    int32_t endMilliHz;
    Glide glide = Glide::Linear;
    // A vibrato around the glide: its rate and how far it swings.
    int32_t vibratoMilliHz = 0;
    int32_t vibratoDepthMilliHz = 0;
};

// A constant pitch.
constexpr Pitch steady(int32_t milliHz) { return {milliHz, milliHz}; }

// A full-scale tone of the given length.
Signal tone(int samples, const Pitch& pitch, Waveform waveform = Waveform::Sine);
