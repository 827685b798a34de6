#pragma once

#include <vector>

#include "render/screen_text.h"

struct Game;

// The page's canvas in its own pixels, those its picture and text are laid
// out in; the drawing buffer follows the screen's pixels (shell.html).
inline constexpr int kCanvasWidth = 800;
inline constexpr int kCanvasHeight = 600;

// A monospace font 15 pixels high advances about 9 pixels a character, as
// the desktop's bitmap font does, so the panels have the desktop's layout.
inline constexpr FontMetrics kPageFont{9, 15};

// The text over the canvas, the desktop's: its hints are searched for in a
// worker (page_hints.h).
std::vector<TextPanel> pageScreenText(const Game& game);
