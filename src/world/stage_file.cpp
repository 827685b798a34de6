/*
 * Reads a stage and builds the playing grid from it in two steps. loadStageFile takes the bytes
 * through readStageHeader, checkStageHeader and readStage, which leave the size, start, goal and
 * block types in the grid. rebuildStage then makes the cells and positions from those stored
 * values alone, so it can run again without the file.
 */
#include "world/stage_file.h"

#include <array>
#include <sstream>
#include <vector>

#include "files/regular_file.h"

#include "model/ball.h"
#include "model/goal_marker.h"

namespace {

CellCoords readCoords(std::istream& in)
{
    CellCoords c;
    c.x = readStageByte(in);
    c.y = readStageByte(in);
    c.z = readStageByte(in);
    return c;
}

// Neighbouring centres lie 2 units apart, with cell 0 at the origin: cell (3, 0, 1) gives (6, 0,
// 2).
Vec3f cellCentre(const CellCoords& c)
{
    return {static_cast<float>(2 * c.x), static_cast<float>(2 * c.y), static_cast<float>(2 * c.z)};
}

// The block each stage type from kPlainBlock on makes, in the order of
// their values; any other type leaves its cell empty.
using BlockMaker = void (*)(Grid&, int32_t, int32_t, int32_t);
constexpr std::array<BlockMaker, 4> kBlockMakers = {makePlainBlock, makeRedBlock, makeGreenBlock, makeBlueBlock};

void applyStageType(Grid& grid, const Cell& cell, int32_t type)
{
    // The range check has to come first, because the difference indexes the table.
    if (type >= kPlainBlock && type <= kBlueBlock) {
        kBlockMakers[static_cast<size_t>(type - kPlainBlock)](grid, cell.ix, cell.iy, cell.iz);
    }
}

}  // namespace

int readStageByte(std::istream& in)
{
    // get() yields 0 to 255 or the end mark, so a real byte 255 stays distinct from -1.
    const auto byte = in.get();
    return byte == std::istream::traits_type::eof() ? -1 : static_cast<int>(byte);
}

StageHeader readStageHeader(std::istream& in)
{
    StageHeader header;
    const CellCoords dims = readCoords(in);
    header.dims = {dims.x, dims.y, dims.z};
    header.start = readCoords(in);
    header.goal = readCoords(in);
    return header;
}

StageRefusal checkStageHeader(const StageHeader& header)
{
    const GridDims& dims = header.dims;
    // Must precede the size check: a file holding only the byte 5 reads as 5, -1, -1, whose
    // product 5 would pass for a small stage.
    if (dims.dimX <= 0 || dims.dimY <= 0 || dims.dimZ <= 0) {
        return StageRefusal::MissingDimensions;
    }
    if (cellCount(dims) > kGridCapacity) {
        return StageRefusal::TooLarge;
    }
    if (!insideGrid(dims, header.goal.x, header.goal.y, header.goal.z)) {
        return StageRefusal::GoalOutsideGrid;
    }
    return StageRefusal::None;
}

void readStage(Grid& grid, const StageHeader& header, std::istream& in)
{
    initGrid(grid, header.dims.dimX, header.dims.dimY, header.dims.dimZ);
    grid.stageStart = header.start;
    grid.stageGoal = header.goal;
    // The cells in one read rather than a call a byte; those a short file
    // lacks read as past its end, -1.
    const auto count = static_cast<size_t>(cellCount(grid.dims));
    std::vector<char> bytes(count);
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    const auto got = static_cast<size_t>(in.gcount());
    for (size_t n = 0; n < count; ++n) {
        // Goes through unsigned char, since plain char may be signed and byte 200 would then
        // become -56.
        grid.stageTypes[n] = n < got ? static_cast<unsigned char>(bytes[n]) : -1;
    }
}

bool loadStageValues(Grid& grid, std::istream& in, bool clearOldRegion)
{
    const StageHeader header = readStageHeader(in);
    // Checked before anything is cleared, so a refused file leaves the old stage in the grid
    // intact.
    if (checkStageHeader(header) != StageRefusal::None) {
        return false;
    }
    if (clearOldRegion) {
        clearStageRegion(grid, cellCount(header.dims));
    }
    readStage(grid, header, in);
    return true;
}

bool loadStageFile(Grid& grid, const std::filesystem::path& file, bool clearOldRegion)
{
    const FileRead read = readRegularFile(file, kStageFileLimit);
    if (!read.bytes) {
        return false;
    }
    std::istringstream in(*read.bytes);
    return loadStageValues(grid, in, clearOldRegion);
}

void rebuildStage(Grid& grid, Ball& ball, GoalMarker& marker)
{
    const GridDims& dims = grid.dims;
    // Has to come before the goal and the blocks are made, or it would wipe them out again.
    resetEveryCell(grid);
    ball.position = cellCentre(grid.stageStart);
    marker.position = cellCentre(grid.stageGoal);
    makeGoalCell(grid, grid.stageGoal.x, grid.stageGoal.y, grid.stageGoal.z);
    const int64_t count = cellCount(dims);
    for (int64_t n = 0; n < count; ++n) {
        const Cell& cell = grid.cells[static_cast<size_t>(n)];
        applyStageType(grid, cell, grid.stageTypes[static_cast<size_t>(n)]);
    }
}
