#pragma once

#include <cstdint>

// Keeps one effect from restarting on every tick while its cause lasts. How
// long it holds the effect back is the sound layer's rule, kept beside the
// gate's check in sound/gated_sound.h: the record holds only what changes.
struct SoundGate {
    uint32_t stamp = 0;  // clock value when the gate last passed

    friend bool operator==(const SoundGate&, const SoundGate&) = default;
};
