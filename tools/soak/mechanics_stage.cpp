#include "soak/mechanics_stage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/grid.h"
#include "world/stage_file.h"

namespace {

// Layers from the top (iz grows downward): loose blocks resting on red
// ones, the ball's layer of green and red blocks, the walking floor, a pit
// deep enough for long falls, and at its bottom a second layer of green
// blocks on a floor of its own.
constexpr int32_t kLooseLayer = 0;
constexpr int32_t kBallLayer = 1;
constexpr int32_t kFloorLayer = 2;
constexpr int32_t kLayers = 9;
constexpr int32_t kBottomLayer = kLayers - 1;
constexpr int32_t kPitGreenLayer = kBottomLayer - 1;

// Percent chances of a hole in the walking floor: in the ring of cells
// along the walls, where pushed blocks end up, and elsewhere; and in the
// pit's floor, only in its ring, out of the grid.
constexpr int64_t kRingHoleShare = 60;
constexpr int64_t kInnerHoleShare = 5;
constexpr int64_t kPitRingHoleShare = 30;
// One red block for so many cells inside the walls, and the percent chance
// that it stands over a hole.
constexpr int64_t kInnerCellsPerRed = 20;
constexpr int64_t kRedOverHoleShare = 50;

bool chance(SoakRandom& random, int64_t percent) { return randomBetween(random, 1, 100) <= percent; }

struct Layout {
    GridDims dims;
    std::vector<uint8_t> cells;

    uint8_t& at(int32_t ix, int32_t iy, int32_t iz) { return cells[static_cast<size_t>(cellIndex(dims, ix, iy, iz))]; }
    bool onBorder(int32_t ix, int32_t iy) const
    {
        return ix == 0 || iy == 0 || ix == dims.dimX - 1 || iy == dims.dimY - 1;
    }
    bool onRing(int32_t ix, int32_t iy) const
    {
        return !onBorder(ix, iy) && (ix == 1 || iy == 1 || ix == dims.dimX - 2 || iy == dims.dimY - 2);
    }
};

// Fisher-Yates on the soak's own draws: std::shuffle may draw differently
// from one standard library to the next, and a seed must give the same case
// everywhere.
template <typename Values>
void shuffle(SoakRandom& random, Values& values)
{
    for (size_t i = values.size(); i > 1; --i) {
        std::swap(values[i - 1], values[static_cast<size_t>(randomBetween(random, 0, static_cast<int64_t>(i) - 1))]);
    }
}

// The lines inside the ring, but those through the start's cross, in random
// order.
std::vector<int32_t> innerLines(SoakRandom& random, int32_t side, int32_t start)
{
    std::vector<int32_t> lines;
    for (int32_t line = 2; line < side - 2; ++line) {
        if (line < start - 1 || line > start + 1) {
            lines.push_back(line);
        }
    }
    shuffle(random, lines);
    return lines;
}

// Green blocks inside the ring, no two in one row or one column, so that a
// pushed one does not run straight into another.
void layGreens(SoakRandom& random, Layout& layout, int32_t iz, CellCoords start)
{
    const std::vector<int32_t> xs = innerLines(random, layout.dims.dimX, start.x);
    const std::vector<int32_t> ys = innerLines(random, layout.dims.dimY, start.y);
    for (size_t n = 0; n < std::min(xs.size(), ys.size()); ++n) {
        layout.at(xs[n], ys[n], iz) = kGreenBlock;
    }
}

// Walls around every layer but the loose one keep the ball in: one that
// walked off the grid would only fall until the stage restarts.
void layWallsAndFloors(SoakRandom& random, Layout& layout)
{
    const GridDims& dims = layout.dims;
    for (int32_t iy = 0; iy < dims.dimY; ++iy) {
        for (int32_t ix = 0; ix < dims.dimX; ++ix) {
            if (layout.onBorder(ix, iy)) {
                for (int32_t iz = kBallLayer; iz < dims.dimZ; ++iz) {
                    layout.at(ix, iy, iz) = kPlainBlock;
                }
                continue;
            }
            const bool ring = layout.onRing(ix, iy);
            const bool hole = chance(random, ring ? kRingHoleShare : kInnerHoleShare);
            layout.at(ix, iy, kFloorLayer) = hole ? uint8_t{kEmpty} : uint8_t{kPlainBlock};
            const bool pitHole = ring && chance(random, kPitRingHoleShare);
            layout.at(ix, iy, kBottomLayer) = pitHole ? uint8_t{kEmpty} : uint8_t{kPlainBlock};
        }
    }
}

// Red blocks in empty cells of the ball's layer, each carrying a loose
// block that drops when it breaks, some of them over a hole so that the
// loose block goes on down the pit.
void layReds(SoakRandom& random, Layout& layout, CellCoords start)
{
    const GridDims& dims = layout.dims;
    const int64_t reds = (dims.dimX - 2) * (dims.dimY - 2) / kInnerCellsPerRed;
    for (int64_t n = 0; n < reds; ++n) {
        const auto ix = static_cast<int32_t>(randomBetween(random, 1, dims.dimX - 2));
        const auto iy = static_cast<int32_t>(randomBetween(random, 1, dims.dimY - 2));
        if (layout.at(ix, iy, kBallLayer) != kEmpty || ix == start.x || iy == start.y) {
            continue;
        }
        layout.at(ix, iy, kBallLayer) = kRedBlock;
        layout.at(ix, iy, kLooseLayer) = randomBetween(random, 0, 1) == 0 ? uint8_t{kRedBlock} : uint8_t{kGreenBlock};
        if (chance(random, kRedOverHoleShare)) {
            layout.at(ix, iy, kFloorLayer) = kEmpty;
        }
    }
}

}  // namespace

std::vector<uint8_t> mechanicsStage(SoakRandom& random)
{
    Layout layout;
    layout.dims = {static_cast<int32_t>(randomBetween(random, 8, 16)),
                   static_cast<int32_t>(randomBetween(random, 8, 16)), kLayers};
    const GridDims& dims = layout.dims;
    layout.cells.assign(static_cast<size_t>(cellCount(dims)), kEmpty);
    const auto startX = static_cast<int32_t>(randomBetween(random, 3, dims.dimX - 4));
    const auto startY = static_cast<int32_t>(randomBetween(random, 3, dims.dimY - 4));
    const CellCoords start{startX, startY, kBallLayer};
    layWallsAndFloors(random, layout);
    layGreens(random, layout, kBallLayer, start);
    layGreens(random, layout, kPitGreenLayer, start);
    layReds(random, layout, start);
    // The ball starts on firm ground, and whichever way the first walk
    // after a start goes, it pushes a green block down a free lane.
    layout.at(startX, startY, kFloorLayer) = kPlainBlock;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        layout.at(startX + dx, startY + dy, kBallLayer) = kGreenBlock;
        layout.at(startX + dx, startY + dy, kFloorLayer) = kPlainBlock;
    }
    // The goal is down in the pit, across from the start.
    const int32_t goalX = 1 + (startX - 1 + (dims.dimX - 2) / 2) % (dims.dimX - 2);
    const int32_t goalY = 1 + (startY - 1 + (dims.dimY - 2) / 2) % (dims.dimY - 2);
    const std::array<int32_t, 9> header = {dims.dimX,  dims.dimY, dims.dimZ, startX,        startY,
                                           kBallLayer, goalX,     goalY,     kPitGreenLayer};
    std::vector<uint8_t> bytes = std::move(layout.cells);
    bytes.insert(bytes.begin(), header.begin(), header.end());
    return bytes;
}
