#include "render/gl/draw_blocks.h"

#include <cstdint>

#include "app/game.h"
#include "render/block_colour.h"
#include "render/block_visibility.h"
#include "render/gl/draw_cube.h"
#include "render/gl/gl_material.h"

void drawBlocks(const Game& game, Material& blockMaterial, CubeVertexBuffer& buffer)
{
    const int64_t count = cellCount(game.grid.dims);
    for (int64_t i = 0; i < count; ++i) {
        const Cell& cell = game.grid.cells[static_cast<size_t>(i)];
        if (!blockDrawn(game, cell)) {
            continue;
        }
        const Rgb colour = blockColour(cell);
        setAmbientDiffuse(blockMaterial, colour, colour);
        applyMaterial(blockMaterial);
        // Sliding, falling and lifted blocks are drawn where they are.
        drawCube(buffer, cell.centre);
    }
}
