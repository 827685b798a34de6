#pragma once

#include <string>
#include <vector>

struct Game;

// The stages the chooser shows at once; the list scrolls to keep the
// selected one among them.
inline constexpr int kChooserRows = 20;

// The chooser's card: a heading, then one line a stage, the selected one
// marked with ">": "> 12  Jump      Staircase            par 11  best 12  solved",
// or "locked" in place of par and best past the furthest reached.
std::vector<std::string> chooserLines(const Game& game);
