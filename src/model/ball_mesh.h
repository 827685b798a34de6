#pragma once

#include <array>
#include <cstdint>

// The ball's sphere: 13 rings of 13 points around the world y axis, rolled
// on the CPU every tick and drawn from these arrays.
struct BallMesh {
    static constexpr int sliceCount = 12;
    static constexpr int stackCount = 12;
    static constexpr int pointsPerRing = sliceCount + 1;
    static constexpr int ringCount = stackCount + 1;
    static constexpr int floatCount = ringCount * pointsPerRing * 3;
    static constexpr int indexCount = (stackCount - 1) * sliceCount * 6;

    std::array<float, floatCount> drawVertices{};
    std::array<float, floatCount> drawNormals{};
    std::array<uint8_t, indexCount> indices{};
    std::array<float, floatCount> templateVertices{};
    std::array<float, floatCount> worldVertices{};
    int32_t frameCounter = 0;

    friend bool operator==(const BallMesh&, const BallMesh&) = default;
};
