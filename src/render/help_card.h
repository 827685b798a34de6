#pragma once

#include <string>
#include <vector>

// Whether h and the pad's X give a hint where the game runs: the page has
// only one thread, which the search would freeze, so there hints are the
// desktop game's.
enum class Hints { Offered, DesktopOnly };

// The desktop game's quit key, which the page's card leaves out.
inline constexpr const char* kQuitKeyLine = "  q              on the title or the pause card: quit";

// Every key, the gamepad's buttons from their one table, the menu's entries
// in the menu's own English words, and what each colour of block does.
std::vector<std::string> helpCardLines(Hints hints = Hints::Offered);
