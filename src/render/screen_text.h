#pragma once

#include <string>
#include <vector>

#include "render/help_card.h"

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

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct TextBox {
    int x;
    int y;
    int width;
    int height;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

// A block of lines, on a dark backdrop when it has one.
struct TextPanel {
    bool backdrop;
    TextBox box;
    std::vector<TextLine> lines;

    friend bool operator==(const TextPanel&, const TextPanel&) = default;
};

// The lines in a box centred horizontally, its top at top (a negative top
// counts up from the window's bottom edge). A box wider or taller than the
// window keeps its top-left corner inside it, so the first lines and the
// start of each line stay readable. A character outside plain ASCII shows
// as "?".
TextPanel layOutPanel(const std::vector<std::string>& lines, int top, bool backdrop, int windowWidth, int windowHeight,
                      FontMetrics font);

inline constexpr const char* kPauseCardLine = "paused \u2014 p: go on, Esc: title, q: quit";

inline constexpr const char* kTitleHintLine = "Enter: start   Tab: stages   F1: help";
// The window's short word for a failed save; the standard error says why.
inline constexpr const char* kSaveNoticeLine = "cannot save the settings; playing on without saving them";

// The texts of a stage in play, which the layers above this one word: the
// stage's caption, the hint's line (empty when no hint is asked for), the
// move counter and the goal's line of moves, par and best.
struct PlayLines {
    std::string caption{};
    std::string hint{};
    std::string moves{};
    std::string goal{};
};

// What is shown over the scene now, in drawing order: the title's hint line,
// the move counter at the top, below it the stage caption while its ticks
// last and the goal's line, under all of them a failed save's notice while
// it lasts, the hint's line at the bottom, the pause card while paused, the
// help card over all.
std::vector<TextPanel> screenTextFor(const Game& game, const PlayLines& play, int windowWidth, int windowHeight,
                                     FontMetrics font, HelpCardFor card = HelpCardFor::Desktop);
