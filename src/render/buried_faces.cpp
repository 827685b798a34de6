#include "render/buried_faces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

#include "model/game.h"
#include "render/cube_geometry.h"

namespace {

constexpr double kHalfSize = kDrawnHalfSize;
constexpr double kCellSize = 2.0;
constexpr double kGap = kCellSize - 2 * kHalfSize;
// A sight line through resting blocks is free only inside their gaps. The
// gaps of each axis come along the line in a steady beat: stretches of
// gap / slope every cell / slope, the slope being its step across that axis
// per unit along the axis on which it crosses the layers (whose own gaps
// are stretches of one gap). Two stretches of one axis cannot follow each
// other without those of other axes filling the 19 times longer wait
// between them, so the line runs free for at most the longest stretch, plus
// twice the second, plus four times the third. The margin covers float
// rounding at the gaps' edges.
constexpr double kRunMargin = 1.15;
constexpr double kRunWeights[3] = {1.0, 2.0, 4.0};

double component(Vec3f v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

int32_t cellCoordinate(const Cell& cell, int axis) { return axis == 0 ? cell.ix : axis == 1 ? cell.iy : cell.iz; }

bool resting(const Cell& cell) { return cell.centre == gridCentre(cell.ix, cell.iy, cell.iz); }

int faceAxis(Vec3f normal) { return normal.x != 0.0f ? 0 : normal.y != 0.0f ? 1 : 2; }

// The cells along one axis that any part of [low, high] touches.
void cellsTouched(double low, double high, int32_t& first, int32_t& last)
{
    first = static_cast<int32_t>(std::ceil((low - kCellSize / 2) / kCellSize));
    last = static_cast<int32_t>(std::floor((high + kCellSize / 2) / kCellSize));
}

}  // namespace

void BuriedFaces::survey(const Game& game)
{
    region_ = drawnRegion(game);
    for (int axis = 0; axis < 3; ++axis) {
        size_[axis] = std::max(0, region_.high[axis] - region_.low[axis] + 1);
    }
    sums_.assign(static_cast<size_t>((size_[0] + 1) * (size_[1] + 1) * (size_[2] + 1)), 0);
    forEachCellIn(game.grid, region_, [&](const Cell& cell) {
        const int32_t x = cell.ix - region_.low[0] + 1;
        const int32_t y = cell.iy - region_.low[1] + 1;
        const int32_t z = cell.iz - region_.low[2] + 1;
        const int64_t here = blockDrawn(game, cell) && resting(cell) ? 1 : 0;
        const int64_t sum = here + sumAt(x - 1, y, z) + sumAt(x, y - 1, z) + sumAt(x, y, z - 1) -
                            sumAt(x - 1, y - 1, z) - sumAt(x - 1, y, z - 1) - sumAt(x, y - 1, z - 1) +
                            sumAt(x - 1, y - 1, z - 1);
        sums_[static_cast<size_t>(x + (size_[0] + 1) * (y + (size_[1] + 1) * z))] = static_cast<int32_t>(sum);
    });
}

FaceMask BuriedFaces::hiddenFaces(const Cell& cell, Vec3f eye) const
{
    if (!resting(cell)) {
        return 0;
    }
    FaceMask hidden = 0;
    for (int face = 0; face < kCubeFaceCount; ++face) {
        const Vec3f normal = cubeNormalTable[static_cast<size_t>(face)];
        const int axis = faceAxis(normal);
        const int side = component(normal, axis) > 0 ? 1 : -1;
        FaceBox box;
        for (int along = 0; along < 3; ++along) {
            box.low[along] = component(cell.centre, along) - kHalfSize;
            box.high[along] = component(cell.centre, along) + kHalfSize;
        }
        (side > 0 ? box.low : box.high)[axis] = component(cell.centre, axis) + side * kHalfSize;
        if (side * (component(eye, axis) - box.low[axis]) <= 0.0) {
            continue;
        }
        // The layers beyond the face itself stop most lines; try them first.
        for (int turn = 0; turn < 3; ++turn) {
            if (blockedAcrossLayers(cell, box, (axis + turn) % 3, eye)) {
                hidden = static_cast<FaceMask>(hidden | (1u << face));
                break;
            }
        }
    }
    return hidden;
}

bool BuriedFaces::blockedAcrossLayers(const Cell& cell, const FaceBox& face, int axis, Vec3f eye) const
{
    const double seen = component(eye, axis);
    const int side = seen > face.high[axis] ? 1 : seen < face.low[axis] ? -1 : 0;
    if (side == 0) {
        return false;
    }
    // From the face's far edge on this axis, which is its block's edge.
    const double start = side > 0 ? face.high[axis] : face.low[axis];
    const double nearest = side * (seen - start);
    const double farthest = side * (seen - (side > 0 ? face.low[axis] : face.high[axis]));
    // The free stretches along axis that each axis' gaps give the line.
    std::array<double, 3> stretches = {kGap, 0.0, 0.0};
    size_t axesOpen = 1;
    for (int across = 0; across < 3; ++across) {
        if (across == axis) {
            continue;
        }
        const double c = component(cell.centre, across);
        const double eyeAcross = component(eye, across);
        // With the eye within the block's span on an axis, the lines from
        // the face stay within it and never enter that axis' gaps.
        if (eyeAcross >= c - kHalfSize && eyeAcross <= c + kHalfSize) {
            continue;
        }
        const double step = std::max({0.0, eyeAcross - face.high[across], face.low[across] - eyeAcross});
        if (step == 0.0) {
            return false;  // a line in the plane of a gap runs on along it
        }
        stretches[axesOpen++] = kGap * farthest / step;
    }
    std::sort(stretches.begin(), stretches.end(), std::greater<>());
    double run = 0.0;
    for (size_t i = 0; i < stretches.size(); ++i) {
        run += kRunWeights[i] * stretches[i];
    }
    run *= kRunMargin;
    const double layersNeeded = std::floor(run / kCellSize) + 1.0;
    if (!(kCellSize * layersNeeded <= nearest)) {
        return false;
    }
    const auto layers = static_cast<int32_t>(layersNeeded);
    const double reach = kCellSize * layers / nearest;
    CellBox box;
    const int32_t own = cellCoordinate(cell, axis);
    box.low[axis] = side > 0 ? own + 1 : own - layers;
    box.high[axis] = side > 0 ? own + layers : own - 1;
    for (int across = 0; across < 3; ++across) {
        if (across == axis) {
            continue;
        }
        const double low = face.low[across];
        const double high = face.high[across];
        const double eyeAcross = component(eye, across);
        cellsTouched(std::min(low, low + (eyeAcross - low) * reach), std::max(high, high + (eyeAcross - high) * reach),
                     box.low[across], box.high[across]);
    }
    return allResting(box);
}

bool BuriedFaces::allResting(const CellBox& box) const
{
    int64_t volume = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (box.low[axis] < region_.low[axis] || box.high[axis] > region_.high[axis]) {
            return false;
        }
        volume *= box.high[axis] - box.low[axis] + 1;
    }
    const int32_t x0 = box.low[0] - region_.low[0];
    const int32_t y0 = box.low[1] - region_.low[1];
    const int32_t z0 = box.low[2] - region_.low[2];
    const int32_t x1 = box.high[0] - region_.low[0] + 1;
    const int32_t y1 = box.high[1] - region_.low[1] + 1;
    const int32_t z1 = box.high[2] - region_.low[2] + 1;
    const int64_t count = sumAt(x1, y1, z1) - sumAt(x0, y1, z1) - sumAt(x1, y0, z1) - sumAt(x1, y1, z0) +
                          sumAt(x0, y0, z1) + sumAt(x0, y1, z0) + sumAt(x1, y0, z0) - sumAt(x0, y0, z0);
    return count == volume;
}

int64_t BuriedFaces::sumAt(int32_t x, int32_t y, int32_t z) const
{
    return sums_[static_cast<size_t>(x + (size_[0] + 1) * (y + (size_[1] + 1) * z))];
}
