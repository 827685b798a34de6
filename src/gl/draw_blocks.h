#pragma once

#include "render/cube_geometry.h"
#include "gl/block_batch.h"
#include "render/material.h"

struct Game;

// Every drawn block in cell index order, each in the colour of its kind,
// seen from eye; with culling, only the faces turned to the eye.
void drawBlocks(const Game& game, Vec3f eye, bool culling, Material& blockMaterial, CubeVertexBuffer& buffer,
                BlockBatch& batch);
