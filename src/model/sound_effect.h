#pragma once

#include <array>
#include <string_view>

// Index into the ten loaded sound effects.
enum class SoundEffect {
    Goal = 0,
    Red1,
    Red2,
    Elevator,
    Fall,
    Green,
    Jump,
    ModeNormal,
    ModeJump,
    Stop,
};

inline constexpr int kSoundEffectCount = 10;

// Name of each effect as the game and its tools spell it, by index.
inline constexpr std::array<std::string_view, kSoundEffectCount> kSoundEffectNames = {
    "Goal", "Red1", "Red2", "Elevator", "Fall", "Green", "Jump", "ModeNormal", "ModeJump", "Stop",
};

// File of each effect under the game folder, by index.
inline constexpr std::array<std::string_view, kSoundEffectCount> kSoundEffectFiles = {
    "SE/goal",  "SE/red1", "SE/red2",        "SE/elevator",  "SE/fall",
    "SE/green", "SE/jump", "SE/mode_normal", "SE/mode_jump", "SE/stop",
};
