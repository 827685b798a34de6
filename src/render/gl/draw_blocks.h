#pragma once

#include "render/cube_geometry.h"
#include "render/gl/block_batch.h"
#include "render/material.h"

struct Game;

// Every drawn block in cell index order, each in the colour of its kind.
void drawBlocks(const Game& game, Material& blockMaterial, CubeVertexBuffer& buffer, BlockBatch& batch);
