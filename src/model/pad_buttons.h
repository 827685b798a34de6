#pragma once

#include <array>

#include "model/key_codes.h"

// A game controller's buttons and axes, named by where they sit on a
// standard pad (A the bottom face button, Y the top one).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr int kPadButtonCount = static_cast<int>(PadButton::DpadRight) + 1;
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

// What a button that stands for a key does: the key on the title (the
// chooser open or not) and in play, 0 for none, and the help card's words.
struct PadButtonRole {
    PadButton button;
    const char* name;
    unsigned char titleKey;
    unsigned char playKey;
    const char* words;
};

inline constexpr std::array<PadButtonRole, 6> kPadButtonRoles = {{
    {PadButton::A, "A", kKeyEnter, kKeyJumpMode, "start; in play jump mode"},
    {PadButton::B, "B", kKeyEscape, kKeyUndo, "close the stages; in play undo"},
    {PadButton::X, "X", 0, kKeyHint, "in play hint"},
    {PadButton::Y, "Y", kKeyTab, kKeyUndo, "the stages; in play undo"},
    {PadButton::Back, "Back", kKeyRestart, kKeyRestart, "restart"},
    {PadButton::Start, "Start", kKeyEnter, kKeyPause, "start; in play pause"},
}};
