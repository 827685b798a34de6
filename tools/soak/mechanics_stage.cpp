#include "soak/mechanics_stage.h"

#include "model/grid.h"
#include "world/stage_file.h"

namespace {

// Layers from the top (iz grows downward): loose blocks waiting to drop,
// the ball's layer of green blocks, the walking floor, a pit deep enough for
// long falls, and at its bottom a second layer of green blocks on a solid
// floor, for a ball that fell in to go on pushing.
constexpr int32_t kLooseLayer = 0;
constexpr int32_t kBallLayer = 1;
constexpr int32_t kFloorLayer = 2;
constexpr int32_t kLayers = 9;
constexpr int32_t kBottomLayer = kLayers - 1;
constexpr int32_t kPitGreenLayer = kBottomLayer - 1;

// Percent chances of a cell's content, by layer.
constexpr int64_t kGreenShare = 15;
constexpr int64_t kLooseShare = 15;
constexpr int64_t kHoleShare = 20;
constexpr int64_t kRedFloorShare = 10;

bool chance(SoakRandom& random, int64_t percent) { return randomBetween(random, 1, 100) <= percent; }

uint8_t floorCell(SoakRandom& random)
{
    if (chance(random, kHoleShare)) {
        return kEmpty;
    }
    return chance(random, kRedFloorShare) ? uint8_t{kRedBlock} : uint8_t{kPlainBlock};
}

uint8_t layerCell(SoakRandom& random, int32_t layer)
{
    switch (layer) {
    case kLooseLayer:
        if (!chance(random, kLooseShare)) {
            return kEmpty;
        }
        return randomBetween(random, 0, 1) == 0 ? uint8_t{kRedBlock} : uint8_t{kGreenBlock};
    case kBallLayer:
    case kPitGreenLayer:
        return chance(random, kGreenShare) ? uint8_t{kGreenBlock} : uint8_t{kEmpty};
    case kFloorLayer:
        return floorCell(random);
    case kBottomLayer:
        return kPlainBlock;
    default:
        return kEmpty;
    }
}

}  // namespace

std::vector<uint8_t> mechanicsStage(SoakRandom& random)
{
    const GridDims dims{static_cast<int32_t>(randomBetween(random, 8, 16)),
                        static_cast<int32_t>(randomBetween(random, 8, 16)), kLayers};
    const auto startX = static_cast<int32_t>(randomBetween(random, 0, dims.dimX - 1));
    const auto startY = static_cast<int32_t>(randomBetween(random, 0, dims.dimY - 1));
    std::vector<uint8_t> bytes = {
        static_cast<uint8_t>(dims.dimX), static_cast<uint8_t>(dims.dimY), static_cast<uint8_t>(dims.dimZ),
        static_cast<uint8_t>(startX),    static_cast<uint8_t>(startY),    static_cast<uint8_t>(kBallLayer),
        static_cast<uint8_t>((startX + dims.dimX / 2) % dims.dimX),
        static_cast<uint8_t>((startY + dims.dimY / 2) % dims.dimY), static_cast<uint8_t>(kBallLayer)};
    for (int32_t iz = 0; iz < dims.dimZ; ++iz) {
        for (int32_t iy = 0; iy < dims.dimY; ++iy) {
            for (int32_t ix = 0; ix < dims.dimX; ++ix) {
                const bool underTheStart = ix == startX && iy == startY;
                if (underTheStart && iz <= kBallLayer) {
                    bytes.push_back(kEmpty);  // the ball starts free, under open sky
                } else if (underTheStart && iz == kFloorLayer) {
                    bytes.push_back(kPlainBlock);  // and on firm ground
                } else {
                    bytes.push_back(layerCell(random, iz));
                }
            }
        }
    }
    return bytes;
}
