#pragma once

#include <string>

#include "model/grid.h"

// How the tool's messages write a grid size and a cell: "3x2x2", "1,0,2".
std::string dimsText(const GridDims& dims);
std::string cellText(const CellCoords& cell);
