#pragma once

#include <cstdint>

#include "model/game.h"
#include "render/block_colour.h"
#include "render/block_visibility.h"
#include "render/cube_geometry.h"
#include "render/material.h"

// Hands every block the frame draws to draw with its cell, in cell index
// order: its corners written into buffer where the block stands (sliding,
// falling and lifted blocks too), its colour set as blockMaterial's ambient
// and diffuse.
template <typename Draw>
void forEachDrawnBlock(const Game& game, Material& blockMaterial, CubeVertexBuffer& buffer, Draw draw)
{
    forEachCellIn(game.grid, drawnRegion(game), [&](const Cell& cell) {
        if (!blockDrawn(game, cell)) {
            return;
        }
        const Rgb colour = blockColour(cell);
        setAmbientDiffuse(blockMaterial, colour, colour);
        fillCubeVertices(cell.centre, buffer);
        draw(buffer, blockMaterial, cell);
    });
}
