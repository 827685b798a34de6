#pragma once

#include <vector>

#include "render/screen_text.h"

// The fixed-pitch bitmap font the text is drawn in.
extern const FontMetrics kScreenFont;

// Draws the panels over the frame in window pixels, white on a dimmed
// backdrop where a panel has one, and leaves every GL state as it found it.
void drawTextPanels(const std::vector<TextPanel>& panels, int windowWidth, int windowHeight);
