#pragma once

#include <array>
#include <string>
#include <vector>

// Whether h and the pad's X give a hint where the game runs: the page has
// only one thread, which the search would freeze, so there hints are the
// desktop game's.
enum class Hints { Offered, DesktopOnly };

// The desktop game's keys that the page's card leaves out.
inline constexpr std::array<const char*, 3> kDesktopKeyLines = {
    "  q              on the title or the pause card: quit",
    "  F11            fullscreen on/off",
    "  mouse          left drag: turn and tilt, wheel: nearer, farther",
};

// Every key, the gamepad's buttons from their one table, the menu's entries
// in the menu's own English words, and what each colour of block does.
std::vector<std::string> helpCardLines(Hints hints = Hints::Offered);
