#pragma once

#include <string>

struct Game;

inline constexpr const char* kNoWayText = "no way from here: undo or restart";

// The walk key that makes the hinted move in the present camera view; 0
// when no move is shown.
unsigned char hintKey(const Game& game);

// The hint as a line of text: "hint: d", "hint: x, then d" (the keys in the
// present view and mode), the no-way message; empty when nothing is asked
// for or shown.
std::string hintText(const Game& game);
