#pragma once

#include "model/grid.h"

// Writes the kind of a block that moves into another record: a goal cell
// stays a goal cell, a red block keeps its count, any other loose block
// arrives green. The source record is left as it is.
void copyBlockKind(Grid& grid, const Cell& source, Cell& target);
