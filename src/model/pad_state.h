#pragma once

#include <array>

// What a game controller holds down, so that its releases and the camera's
// repeats can follow. A "key" here is the keyboard key the pad stands in
// for: a character, or a special key when `special` is set; code 0 is none.
struct PadKey {
    int code = 0;
    bool special = false;

    friend bool operator==(const PadKey&, const PadKey&) = default;
};

// The inputs that turn, tilt or zoom the camera while held.
enum class PadCameraSource { RightStickX, RightStickY, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger };
inline constexpr int kPadCameraSourceCount = 6;

struct HeldCameraKey {
    PadKey key;
    int ticksToRepeat = 0;

    friend bool operator==(const HeldCameraKey&, const HeldCameraKey&) = default;
};

// Up, down, left, right on the screen, as the d-pad and the left stick give
// them; -1 none.
struct HeldDirection {
    int direction = -1;
    PadKey key;

    friend bool operator==(const HeldDirection&, const HeldDirection&) = default;
};

struct PadState {
    float leftX = 0.0f;
    float leftY = 0.0f;
    std::array<HeldDirection, 4> dpad{};
    HeldDirection stick;
    std::array<HeldCameraKey, kPadCameraSourceCount> camera{};

    friend bool operator==(const PadState&, const PadState&) = default;
};
