#pragma once

#include "render/cube_geometry.h"

// Draws one block around centre with the material in force, its corners
// written into the one reused buffer.
void drawCube(CubeVertexBuffer& buffer, Vec3f centre);
