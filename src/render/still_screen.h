#pragma once

#include <optional>
#include <vector>

#include "model/game.h"
#include "model/vec3f.h"
#include "render/material.h"
#include "render/screen_text.h"

// Everything a frame of the title or the ending is drawn from. Nothing on
// those screens moves by itself, so two frames with equal looks are the
// same picture and the second need not be drawn.
struct StillScreenLook {
    struct Block {
        Vec3f corner;  // the first corner, which places the whole block
        Rgb colour;

        friend bool operator==(const Block&, const Block&) = default;
    };

    GameState state;
    int titleSelection;
    std::vector<Block> blocks;
    std::vector<TextPanel> text;

    friend bool operator==(const StillScreenLook&, const StillScreenLook&) = default;
};

// The look of the screen in a window of the given size; none while a stage
// is in play, where every frame moves, and none for an ending no frame has
// shown yet, since its wait starts only once one has.
std::optional<StillScreenLook> stillScreenLook(const Game& game, int windowWidth, int windowHeight, FontMetrics font);
