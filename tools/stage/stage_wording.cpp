/*
 * Joins three numbers in x, y, z order, with "x" between sizes and commas between coordinates.
 */
#include "stage/stage_wording.h"

std::string dimsText(const GridDims& dims)
{
    return std::to_string(dims.dimX) + "x" + std::to_string(dims.dimY) + "x" + std::to_string(dims.dimZ);
}

std::string cellText(const CellCoords& cell)
{
    return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z);
}
