/*
 * Times the blinking arrow and computes its corners as fixed offsets from the ball, one row of
 * offsets per view quadrant.
 */
#include "render/direction_arrow.h"

#include "model/directions.h"
#include "render/frame_state.h"

namespace {

constexpr int kArrowFrames = 40;

struct Offset {
    double dx;
    double dy;
};

// Tip, second and third corner by quadrant: kViewPlusY, kViewMinusY, kViewPlusX, kViewMinusX.
constexpr std::array<std::array<Offset, 3>, 4> kArrowOffsets = {{
    {{{0, 1}, {0.4, 0.8}, {-0.4, 0.8}}},
    {{{0, -1}, {0.4, -0.8}, {-0.4, -0.8}}},
    {{{1, 0}, {0.8, 0.4}, {0.8, -0.4}}},
    {{{-1, 0}, {-0.8, 0.4}, {-0.8, -0.4}}},
}};

}  // namespace

int blinkPhase(int32_t frameCounter)
{
    // Unsigned, so the phase is never negative: at the wrap from 2147483647 to -2147483648 it
    // steps from 47 to 48.
    return static_cast<int>(static_cast<uint32_t>(frameCounter) % static_cast<uint32_t>(kFrameCounterCycle));
}

bool arrowShown(int phase, int goalTimer) { return goalTimer == 0 && phase < kArrowFrames; }

std::optional<std::array<Vec3f, 3>> directionArrow(Vec3f ballPosition, int viewQuadrant)
{
    if (!isViewQuadrant(viewQuadrant)) {
        return std::nullopt;
    }
    std::array<Vec3f, 3> corners;
    // Quadrants count from 1, so 3 reads row 2, whose tip lies one unit along +x; the check above
    // keeps the index in range.
    const auto& offsets = kArrowOffsets[static_cast<size_t>(viewQuadrant - 1)];
    for (size_t k = 0; k < corners.size(); ++k) {
        corners[k] = {static_cast<float>(ballPosition.x + offsets[k].dx),
                      static_cast<float>(ballPosition.y + offsets[k].dy), ballPosition.z};
    }
    return corners;
}
