#include "render/gl/draw_blocks.h"

#include <cstdint>

#include "model/game.h"
#include "render/block_colour.h"
#include "render/block_visibility.h"

void drawBlocks(const Game& game, Material& blockMaterial, CubeVertexBuffer& buffer, BlockBatch& batch)
{
    batch.begin(blockMaterial);
    const int64_t count = cellCount(game.grid.dims);
    for (int64_t i = 0; i < count; ++i) {
        const Cell& cell = game.grid.cells[static_cast<size_t>(i)];
        if (!blockDrawn(game, cell)) {
            continue;
        }
        const Rgb colour = blockColour(cell);
        setAmbientDiffuse(blockMaterial, colour, colour);
        // Sliding, falling and lifted blocks are drawn where they are.
        fillCubeVertices(cell.centre, buffer);
        batch.add(buffer, blockMaterial);
    }
    batch.end();
}
