#pragma once

#include <vector>

#include "model/cell.h"
#include "model/vec3f.h"

// Line marks on the visible faces of a block that tell its kind without its
// colour: a red block a cross on each face, with a second cross turned by
// an eighth once it has been knocked (one hit left); a green block a
// double-headed arrow across each side face and a cross of arrows on top
// (it can be pushed); a blue block two upward chevrons on each side face
// and a ring on top (it lifts). Plain blocks and the goal cell get none.
// Two points a line, lying just outside the faces of the block around centre.
std::vector<Vec3f> blockMarkLines(const Cell& cell);
