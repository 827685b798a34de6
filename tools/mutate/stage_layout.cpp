/*
 * Converts between a stage file's bytes and a layout that can be changed cell by cell. Both
 * directions use the same order: size, start, goal, then the types in cellIndex order.
 */
#include "mutate/stage_layout.h"

namespace {

// Three bytes each for size, start and goal, at offsets 0, 3 and 6.
constexpr size_t kHeaderBytes = 9;

CellCoords coordsAt(const std::string& bytes, size_t at)
{
    // Where char is signed, a byte of 200 would otherwise be read as -56.
    return {static_cast<uint8_t>(bytes[at]), static_cast<uint8_t>(bytes[at + 1]), static_cast<uint8_t>(bytes[at + 2])};
}

void appendCoords(std::string& bytes, const CellCoords& coords)
{
    for (int32_t value : {coords.x, coords.y, coords.z}) {
        bytes.push_back(static_cast<char>(value));
    }
}

}  // namespace

// The cell must lie in the grid, as the index is used unchecked; ask inside() first.
uint8_t StageLayout::typeAt(int32_t x, int32_t y, int32_t z) const
{
    return types[static_cast<size_t>(cellIndex(dims, x, y, z))];
}

void StageLayout::setType(int32_t x, int32_t y, int32_t z, uint8_t type)
{
    types[static_cast<size_t>(cellIndex(dims, x, y, z))] = type;
}

bool StageLayout::inside(int32_t x, int32_t y, int32_t z) const { return insideGrid(dims, x, y, z); }

std::optional<StageLayout> layoutOfStage(const std::string& bytes)
{
    if (bytes.size() < kHeaderBytes) {
        return std::nullopt;
    }
    const CellCoords size = coordsAt(bytes, 0);
    StageLayout layout{{size.x, size.y, size.z}, coordsAt(bytes, 3), coordsAt(bytes, 6), {}};
    const int64_t cells = cellCount(layout.dims);
    // A stage of 24 cells needs at least 33 bytes. Bytes beyond the last type are accepted but not
    // kept.
    if (cells == 0 || cells > kGridCapacity || bytes.size() < kHeaderBytes + static_cast<size_t>(cells)) {
        return std::nullopt;
    }
    layout.types.assign(bytes.begin() + kHeaderBytes, bytes.begin() + kHeaderBytes + cells);
    return layout;
}

std::string stageOfLayout(const StageLayout& layout)
{
    std::string bytes;
    appendCoords(bytes, {layout.dims.dimX, layout.dims.dimY, layout.dims.dimZ});
    appendCoords(bytes, layout.start);
    appendCoords(bytes, layout.goal);
    bytes.append(layout.types.begin(), layout.types.end());
    return bytes;
}
