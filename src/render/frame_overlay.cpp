#include "render/frame_overlay.h"

#include <algorithm>
#include <array>
#include <map>

#include "model/game.h"
#include "render/ball_shadow.h"
#include "render/block_marks.h"
#include "render/block_visibility.h"
#include "render/cube_geometry.h"

namespace {

// The world's up is -z: a layer's top faces lie on its low z side, and the
// layer above has the next lower index.
// Each layer below the highest block's darkens its top faces this much more,
// up to the most; steps, holes and lengths can be counted by it.
constexpr float kShadePerLayer = 0.1f;
constexpr float kMostShade = 0.5f;
constexpr Rgb kBlack{0.0f, 0.0f, 0.0f};
// The edges light, so that they stand out from the dark gaps beside them.
constexpr Rgb kEdgeColour{1.0f, 1.0f, 1.0f};
constexpr float kEdgeAlpha = 0.6f;
constexpr Rgb kMarkColour{0.92f, 0.92f, 0.85f};
constexpr float kMarkAlpha = 0.9f;
// The shadow: a lighter rim around a darker core, for a soft edge.
constexpr float kShadowRimAlpha = 0.25f;
constexpr float kShadowCoreAlpha = 0.35f;
constexpr float kShadowCoreShare = 0.7f;
// Overlays lie this far above the face they cover: the depth buffer may
// have only 16 bits.
constexpr float kLift = 0.03f;

constexpr std::array<std::array<int32_t, 2>, 4> kSides = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

bool holdsBlock(const Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    if (!insideGrid(grid.dims, ix, iy, iz)) {
        return false;
    }
    const Cell& cell = grid.cells[static_cast<size_t>(cellIndex(grid.dims, ix, iy, iz))];
    return cell.occupied != 0 && cell.ghost != 1;
}

// The corner of the top face toward (sx, sy), each -1 or 1.
Vec3f topCorner(const Cell& cell, float sx, float sy)
{
    const auto half = static_cast<float>(kDrawnHalfSize);
    return cell.centre + Vec3f{sx * half, sy * half, -half - kLift};
}

void addTopQuad(std::vector<Vec3f>& triangles, const Cell& cell)
{
    const Vec3f a = topCorner(cell, -1, -1);
    const Vec3f b = topCorner(cell, 1, -1);
    const Vec3f c = topCorner(cell, 1, 1);
    const Vec3f d = topCorner(cell, -1, 1);
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// The top face's edge on the side (dx, dy).
void addTopEdge(std::vector<Vec3f>& lines, const Cell& cell, int32_t dx, int32_t dy)
{
    const auto x = static_cast<float>(dx);
    const auto y = static_cast<float>(dy);
    // Along the side: the two corners whose coordinate across it is the side's.
    lines.push_back(topCorner(cell, dx != 0 ? x : -1.0f, dy != 0 ? y : -1.0f));
    lines.push_back(topCorner(cell, dx != 0 ? x : 1.0f, dy != 0 ? y : 1.0f));
}

int32_t highestDrawnLayer(const Game& game)
{
    int32_t highest = game.grid.dims.dimZ;
    forEachCellIn(game.grid, drawnRegion(game), [&](const Cell& cell) {
        if (blockDrawn(game, cell)) {
            highest = std::min(highest, cell.iz);
        }
    });
    return highest;
}

struct BlockLayers {
    std::map<int32_t, std::vector<Vec3f>> shadeByDepth;  // by layers below the highest
    std::vector<Vec3f> edges;
    std::vector<Vec3f> marks;
};

void addBlock(const Game& game, const Cell& cell, int32_t highest, BlockLayers& layers)
{
    const std::vector<Vec3f> marks = blockMarkLines(cell);
    layers.marks.insert(layers.marks.end(), marks.begin(), marks.end());
    if (holdsBlock(game.grid, cell.ix, cell.iy, cell.iz - 1)) {
        return;
    }
    if (const int32_t depth = cell.iz - highest; depth > 0) {
        addTopQuad(layers.shadeByDepth[depth], cell);
    }
    for (const auto& [dx, dy] : kSides) {
        if (!holdsBlock(game.grid, cell.ix + dx, cell.iy + dy, cell.iz)) {
            addTopEdge(layers.edges, cell, dx, dy);
        }
    }
}

void addShadow(const Game& game, std::vector<FlatBatch>& batches)
{
    const std::optional<BallShadow> shadow = ballShadow(game);
    if (!shadow) {
        return;
    }
    for (const auto& [share, alpha] :
         {std::pair{1.0f, kShadowRimAlpha}, std::pair{kShadowCoreShare, kShadowCoreAlpha}}) {
        FlatBatch disc{FlatBatch::Shape::Triangles, kBlack, alpha, {}};
        for (const Triangle& triangle : discTriangles(shadow->centre, share * shadow->radius)) {
            disc.points.insert(disc.points.end(), triangle.begin(), triangle.end());
        }
        batches.push_back(std::move(disc));
    }
}

}  // namespace

std::vector<FlatBatch> frameOverlay(const Game& game)
{
    if (!stageInPlay(game.state)) {
        return {};
    }
    const int32_t highest = highestDrawnLayer(game);
    BlockLayers layers;
    forEachCellIn(game.grid, drawnRegion(game), [&](const Cell& cell) {
        if (blockDrawn(game, cell)) {
            addBlock(game, cell, highest, layers);
        }
    });
    std::vector<FlatBatch> batches;
    for (auto& [depth, triangles] : layers.shadeByDepth) {
        const float alpha = std::min(kMostShade, kShadePerLayer * static_cast<float>(depth));
        batches.push_back({FlatBatch::Shape::Triangles, kBlack, alpha, std::move(triangles)});
    }
    batches.push_back({FlatBatch::Shape::Lines, kEdgeColour, kEdgeAlpha, std::move(layers.edges)});
    batches.push_back({FlatBatch::Shape::Lines, kMarkColour, kMarkAlpha, std::move(layers.marks)});
    addShadow(game, batches);
    std::erase_if(batches, [](const FlatBatch& batch) { return batch.points.empty(); });
    return batches;
}

Material flatMaterial(const Rgb& colour, float alpha)
{
    constexpr float kAmbientSum = 1.2f;
    return Material{{colour[0] / kAmbientSum, colour[1] / kAmbientSum, colour[2] / kAmbientSum, alpha},
                    {0.0f, 0.0f, 0.0f, alpha},
                    {0.0f, 0.0f, 0.0f, alpha},
                    0.0f};
}
