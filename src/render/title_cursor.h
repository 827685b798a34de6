#pragma once

#include <array>

#include "model/vec3f.h"

// The triangle beside the title entry that titleSelection marks: the upper
// entry for 0, the lower one for anything else.
std::array<Vec3f, 3> titleCursorTriangle(int titleSelection);
