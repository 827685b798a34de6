#pragma once

#include <string>

#include "render/screen_text.h"

struct Game;

// The move counter in play: "moves 12".
std::string moveCounterLine(const Game& game);

// The goal's line: "12 moves — par 11 — best 12", par and best left out
// where the stage has none.
std::string goalLine(const Game& game);

// Every text of a stage in play, each worked out only while it shows.
PlayLines playLinesFor(const Game& game);
