#include <gtest/gtest.h>

#include "unit/blocks/column_stage.h"

namespace {

TEST(BlockPass, ASinkingElevatorIsSteppedAgainFromTheCellItCrossesInto)
{
    ColumnStage s({"b", ".", ".", "."});
    std::vector<int> crossingTicks;
    std::vector<long> soundsInCrossingTicks;
    int32_t layer = 0;
    for (int tick = 1; tick <= 70; ++tick) {
        const long soundsBefore = s.elevatorSounds();
        blockPass(s.game, GroundContact{});
        if (s.elevatorLayer() != layer) {
            layer = s.elevatorLayer();
            crossingTicks.push_back(tick);
            soundsInCrossingTicks.push_back(s.elevatorSounds() - soundsBefore);
        }
    }
    EXPECT_EQ(crossingTicks, (std::vector<int>{18, 35, 52}));
    EXPECT_EQ(soundsInCrossingTicks, (std::vector<long>{2, 2, 1}));
    EXPECT_EQ(s.elevatorSounds(), 3 * 18);
    EXPECT_EQ(s.elevator().centre.z, 6.0f);
}

}  // namespace
