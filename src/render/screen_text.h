#pragma once

#include <string>
#include <vector>

struct Game;

// Text drawn over the scene in a fixed-pitch font, laid out in window pixels
// with the origin at the top left.
struct FontMetrics {
    int charWidth;
    int lineHeight;
};

struct TextLine {
    int x;         // left edge of the first character
    int baseline;  // pixels from the window's top down to the line's baseline
    std::string text;
};

struct TextBox {
    int x;
    int y;
    int width;
    int height;
};

// A block of lines, on a dark backdrop when it has one.
struct TextPanel {
    bool backdrop;
    TextBox box;
    std::vector<TextLine> lines;
};

// The lines in a box centred horizontally, its top at top (a negative top
// counts up from the window's bottom edge). A box wider or taller than the
// window keeps its top-left corner inside it, so the first lines and the
// start of each line stay readable. A character outside plain ASCII shows
// as "?".
TextPanel layOutPanel(const std::vector<std::string>& lines, int top, bool backdrop, int windowWidth,
                      int windowHeight, FontMetrics font);

// Every key, the gamepad's buttons and the menu's entries.
const std::vector<std::string>& helpCardLines();

inline constexpr const char* kTitleHintLine = "Enter: start   F1: help";

// What is shown over the scene now, in drawing order: the title's hint line,
// the stage caption while its ticks last, the help card over all. caption is
// the stage's caption text.
std::vector<TextPanel> screenTextFor(const Game& game, const std::string& caption, int windowWidth, int windowHeight,
                                     FontMetrics font);
