/*
 * Passes each block that forEachDrawnBlock yields to the batch, between the begin that sets the
 * material and the end that flushes the rest.
 */
#include "gl/draw_blocks.h"

#include "model/game.h"
#include "render/drawn_blocks.h"

void drawBlocks(const Game& game, Vec3f eye, bool culling, Material& blockMaterial, CubeVertexBuffer& buffer,
                BlockBatch& batch)
{
    batch.begin(game, blockMaterial, eye, culling);
    forEachDrawnBlock(game, blockMaterial, buffer,
                      [&batch](const CubeVertexBuffer& corners, const Material& colour, const Cell& cell) {
                          batch.add(cell, corners, colour);
                      });
    batch.end();
}
