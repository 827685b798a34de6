/*
 * Gathers what a still screen shows, using the same block walk and text layout as a drawn frame,
 * so that looks can be compared instead of pictures.
 */
#include "render/still_screen.h"

#include "render/drawn_blocks.h"

std::optional<StillScreenLook> stillScreenLook(const Game& game, int windowWidth, int windowHeight, FontMetrics font)
{
    if (stageInPlay(game.state) || (game.state == GameState::Ending && !game.endingDrawn)) {
        return std::nullopt;
    }
    // The stage caption and the hint line show only in play.
    StillScreenLook look{game.state, game.titleSelection, {}, screenTextFor(game, {}, windowWidth, windowHeight, font)};
    // The walk writes to this local material and buffer, so the renderer's own carried-over state
    // is left alone.
    Material colour = kInitialBlockMaterial;
    CubeVertexBuffer corners{};
    forEachDrawnBlock(game, colour, corners, [&look](const CubeVertexBuffer& drawn, const Material& material, const Cell&) {
        look.blocks.push_back({{drawn[0], drawn[1], drawn[2]}, {material.diffuse[0], material.diffuse[1], material.diffuse[2]}});
    });
    return look;
}
