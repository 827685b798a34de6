#pragma once

#include <cstdint>

// Keeps one effect from restarting on every tick while its cause lasts.
struct SoundGate {
    uint32_t stamp = 0;     // clock value when the gate last passed
    uint32_t interval = 0;  // milliseconds that must pass, strictly

    friend bool operator==(const SoundGate&, const SoundGate&) = default;
};
