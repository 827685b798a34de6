#pragma once

#include <cstddef>
#include <string>

#include "model/grid.h"
#include "world/stage_file.h"

// How messages write a grid size and a cell: "3x2x2", "1,0,2".
std::string dimsText(const GridDims& dims);
std::string cellText(const CellCoords& cell);

// Why the game refuses a stage with this header, read from a file of
// fileSize bytes: "goal 5,0,0 is outside the 3x1x1 grid"; empty when it
// takes it.
std::string stageRefusalText(const StageHeader& header, size_t fileSize);
