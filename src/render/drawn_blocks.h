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
    const CellBox region = drawnRegion(game);
    for (int32_t iz = region.low[2]; iz <= region.high[2]; ++iz) {
        for (int32_t iy = region.low[1]; iy <= region.high[1]; ++iy) {
            for (int32_t ix = region.low[0]; ix <= region.high[0]; ++ix) {
                const Cell& cell = game.grid.cells[static_cast<size_t>(cellIndex(game.grid.dims, ix, iy, iz))];
                if (!blockDrawn(game, cell)) {
                    continue;
                }
                const Rgb colour = blockColour(cell);
                setAmbientDiffuse(blockMaterial, colour, colour);
                fillCubeVertices(cell.centre, buffer);
                draw(buffer, blockMaterial, cell);
            }
        }
    }
}
