/*
 * Passes the frame's drawn blocks through the batch: begin first, one add per block, then end for
 * the partly filled remainder.
 */
#include "render/gl/draw_blocks.h"

#include "model/game.h"
#include "render/drawn_blocks.h"

void drawBlocks(const Game& game, Material& blockMaterial, CubeVertexBuffer& buffer, BlockBatch& batch)
{
    batch.begin(blockMaterial);
    forEachDrawnBlock(game, blockMaterial, buffer,
                      [&batch](const CubeVertexBuffer& corners, const Material& colour) { batch.add(corners, colour); });
    batch.end();
}
