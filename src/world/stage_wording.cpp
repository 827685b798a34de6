/*
 * Turns a stage header into the words shown to people. checkStageHeader decides whether and why a
 * header is refused; the code here only picks the sentence, telling a file that ended early from
 * one that holds a bad value.
 */
#include "world/stage_wording.h"

namespace {

// One coordinate read past the end of the file, and so -1, is enough.
bool missing(const CellCoords& c) { return c.x < 0 || c.y < 0 || c.z < 0; }

}  // namespace

std::string dimsText(const GridDims& dims)
{
    return std::to_string(dims.dimX) + "x" + std::to_string(dims.dimY) + "x" + std::to_string(dims.dimZ);
}

std::string cellText(const CellCoords& cell)
{
    return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z);
}

std::string stageRefusalText(const StageHeader& header, size_t fileSize)
{
    const GridDims& dims = header.dims;
    switch (checkStageHeader(header)) {
    case StageRefusal::MissingDimensions:
        if (missing({dims.dimX, dims.dimY, dims.dimZ})) {
            return "dimensions missing: the file has only " + std::to_string(fileSize) + " bytes";
        }
        // No dimension is negative here, so the 0 was really in the file.
        return "a dimension is 0 (" + dimsText(dims) + ")";
    case StageRefusal::TooLarge:
        return "too large: " + dimsText(dims) + " is " + std::to_string(cellCount(dims)) + " cells, over the " +
               std::to_string(kGridCapacity) + " the game holds";
    case StageRefusal::GoalOutsideGrid:
        if (missing(header.goal)) {
            return "goal missing: the file ends after " + std::to_string(fileSize) + " header bytes";
        }
        return "goal " + cellText(header.goal) + " is outside the " + dimsText(dims) + " grid";
    case StageRefusal::None:
        break;
    }
    return {};
}
