#pragma once

#include <array>
#include <string>
#include <vector>

// Where the card is shown: the page's leaves out the desktop game's own keys.
enum class HelpCardFor { Desktop, Page };

// The desktop game's keys that the page's card leaves out.
inline constexpr std::array<const char*, 3> kDesktopKeyLines = {
    "  q              on the title or the pause card: quit",
    "  F11            fullscreen on/off",
    "  mouse          left drag: turn and tilt, wheel: nearer, farther",
};

// Every key, the gamepad's buttons from their one table, the menu's entries
// in the menu's own English words, and what each colour of block does.
std::vector<std::string> helpCardLines(HelpCardFor card = HelpCardFor::Desktop);
