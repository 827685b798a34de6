#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/grid.h"

// A stage file's contents in a form to change: its size, start, goal and
// one type value per cell.
struct StageLayout {
    GridDims dims;
    CellCoords start;
    CellCoords goal;
    std::vector<uint8_t> types;  // cellIndex order

    uint8_t typeAt(int32_t x, int32_t y, int32_t z) const;
    void setType(int32_t x, int32_t y, int32_t z, uint8_t type);
    bool inside(int32_t x, int32_t y, int32_t z) const;
};

// The layout of a stage file's bytes: nine header bytes, then a type per
// cell. Nothing for a file that is cut short or too large.
std::optional<StageLayout> layoutOfStage(const std::string& bytes);

std::string stageOfLayout(const StageLayout& layout);
