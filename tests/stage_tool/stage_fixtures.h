#pragma once

#include <cstdint>
#include <string>

#include "world/stage_bytes.h"
#include "model/grid.h"
#include "support/case_name.h"

// A stage file of size x*y*z (start and goal as given) whose type at index
// n is typeAt(n).
template <typename TypeAt>
StageBytes generatedStage(int x, int y, int z, CellCoords start, CellCoords goal, TypeAt typeAt)
{
    StageBytes bytes;
    for (int32_t v : {x, y, z, start.x, start.y, start.z, goal.x, goal.y, goal.z}) {
        bytes.push_back(static_cast<uint8_t>(v));
    }
    for (int n = 0; n < x * y * z; ++n) {
        bytes.push_back(static_cast<uint8_t>(typeAt(n)));
    }
    return bytes;
}

inline StageBytes bytesOfText(const std::string& text) { return StageBytes(text.begin(), text.end()); }
