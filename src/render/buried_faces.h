#pragma once

#include <cstdint>
#include <vector>

#include "model/vec3f.h"
#include "render/block_visibility.h"

struct Cell;
struct Game;

// A face bit per entry of cubeNormalTable.
using FaceMask = uint8_t;

// Finds the block faces that the thin gaps between neighbouring blocks can
// never show to the eye. Blocks resting on their cells leave straight gaps
// of 0.1 between their shrunken cubes, and a sight line gets far through
// them only when it runs nearly along one of their planes. A face is hidden
// when, on some axis, every sight line from it to the eye is too steep to
// get through the layers of blocks between, and every cell those lines pass
// through in those layers holds a resting block.
class BuriedFaces {
public:
    // Takes stock of the drawn blocks that rest on their cells.
    void survey(const Game& game);

    // The faces of cell's block, turned to eye, that no gap can show; none
    // while the block itself is moving.
    FaceMask hiddenFaces(const Cell& cell, Vec3f eye) const;

private:
    // The span of a face on each axis, a single value on its normal's.
    struct FaceBox {
        double low[3];
        double high[3];
    };

    // Whether every sight line from face to eye is stopped within the
    // layers of resting blocks it crosses on axis.
    bool blockedAcrossLayers(const Cell& cell, const FaceBox& face, int axis, Vec3f eye) const;
    bool allResting(const CellBox& box) const;
    int64_t sumAt(int32_t x, int32_t y, int32_t z) const;

    CellBox region_;
    int32_t size_[3] = {0, 0, 0};
    // Resting blocks in the region's corner box below each (x, y, z), one
    // more entry on each axis than the region has cells.
    std::vector<int32_t> sums_;
};
