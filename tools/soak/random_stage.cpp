#include "soak/random_stage.h"

#include <algorithm>
#include <array>

#include "model/grid.h"
#include "world/stage_file.h"

namespace {

constexpr int kLargestByte = 255;
constexpr int kPercent = 100;
constexpr int kDensest = 60;  // percent of the cells that hold a block
constexpr size_t kStartOffset = 3;

// The largest dimension of each shape, by axis.
struct Shape {
    int chance;  // in percent
    std::array<int, 3> largest;
};

constexpr std::array<Shape, 5> kShapes = {{
    {45, {8, 8, 8}},
    {30, {20, 20, 20}},
    {8, {kLargestByte, 16, 4}},
    {7, {4, 16, kLargestByte}},
    {10, {40, 40, 40}},
}};

const Shape& randomShape(SoakRandom& random)
{
    int roll = static_cast<int>(randomBetween(random, 0, kPercent - 1));
    for (const Shape& shape : kShapes) {
        if (roll < shape.chance) {
            return shape;
        }
        roll -= shape.chance;
    }
    return kShapes.front();
}

// Dimensions within the shape, the largest cut down until the grid holds them.
GridDims randomDims(SoakRandom& random)
{
    const Shape& shape = randomShape(random);
    std::array<int32_t, 3> dims{};
    for (size_t axis = 0; axis < dims.size(); ++axis) {
        dims[axis] = static_cast<int32_t>(randomBetween(random, 1, shape.largest[axis]));
    }
    while (static_cast<int64_t>(dims[0]) * dims[1] * dims[2] > kGridCapacity) {
        --*std::max_element(dims.begin(), dims.end());
    }
    return {dims[0], dims[1], dims[2]};
}

uint8_t randomCoordinate(SoakRandom& random, int32_t dimension)
{
    return static_cast<uint8_t>(randomBetween(random, 0, dimension - 1));
}

// Mostly the four kinds of block, weighted toward plain ones; a few values
// the game reads as empty.
uint8_t randomBlock(SoakRandom& random)
{
    constexpr std::array<uint8_t, 10> kKinds = {kPlainBlock, kPlainBlock, kPlainBlock, kRedBlock,  kRedBlock,
                                                kGreenBlock, kGreenBlock, kBlueBlock,  kBlueBlock, kBlueBlock};
    if (randomBetween(random, 1, 50) == 1) {
        return static_cast<uint8_t>(randomBetween(random, kBlueBlock + 1, kLargestByte));
    }
    return kKinds[static_cast<size_t>(randomBetween(random, 0, static_cast<int64_t>(kKinds.size()) - 1))];
}

// How many of the cell bytes the file holds: usually all of them, sometimes
// fewer, sometimes more.
int64_t randomTypeByteCount(SoakRandom& random, int64_t cells)
{
    switch (randomBetween(random, 1, 10)) {
    case 1:
        return randomBetween(random, 0, cells - 1);
    case 2:
        return cells + randomBetween(random, 1, 16);
    default:
        return cells;
    }
}

}  // namespace

std::vector<uint8_t> randomStage(SoakRandom& random)
{
    const GridDims dims = randomDims(random);
    const std::array<int32_t, 3> sides = {dims.dimX, dims.dimY, dims.dimZ};
    std::vector<uint8_t> bytes;
    for (const int32_t side : sides) {
        bytes.push_back(static_cast<uint8_t>(side));
    }
    const bool startOutside = randomBetween(random, 1, 10) == 1;
    for (const int32_t side : sides) {
        bytes.push_back(startOutside ? static_cast<uint8_t>(random()) : randomCoordinate(random, side));
    }
    for (const int32_t side : sides) {
        bytes.push_back(randomCoordinate(random, side));
    }
    const int64_t cells = cellCount(dims);
    const int64_t density = randomBetween(random, 0, kDensest);
    const int64_t typeBytes = randomTypeByteCount(random, cells);
    // Half the stages stand on a solid bottom layer, where the ball can walk
    // and push instead of falling out at once.
    const int64_t floorStart = randomBetween(random, 0, 1) == 0 ? cells - dims.dimX * dims.dimY : cells;
    const int64_t startCell =
        startOutside ? -1 : cellIndex(dims, bytes[kStartOffset], bytes[kStartOffset + 1], bytes[kStartOffset + 2]);
    for (int64_t n = 0; n < typeBytes; ++n) {
        if (n == startCell) {
            bytes.push_back(kEmpty);  // the ball starts free to move
        } else if (n >= floorStart && n < cells) {
            bytes.push_back(kPlainBlock);
        } else {
            bytes.push_back(randomBetween(random, 1, kPercent) <= density ? randomBlock(random) : uint8_t{kEmpty});
        }
    }
    return bytes;
}
