#pragma once

#include <vector>

#include "render/screen_text.h"

struct Game;

// The page's canvas, whose drawing buffer has as many pixels as it shows.
inline constexpr int kCanvasWidth = 800;
inline constexpr int kCanvasHeight = 600;

// A monospace font 15 pixels high advances about 9 pixels a character, as
// the desktop's bitmap font does, so the panels have the desktop's layout.
inline constexpr FontMetrics kPageFont{9, 15};

// The text over the canvas: the desktop's, but with no hint's line and a
// help card that sends the player to the desktop game for hints, since the
// page cannot search without freezing.
std::vector<TextPanel> pageScreenText(const Game& game);
