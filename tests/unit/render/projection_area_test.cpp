/*
 * Checks how a window is fitted with a centred 4:3 area, given as x, y, width and height. At
 * 1920x1080 the height limits: 1080 * 4 / 3 = 1440, leaving (1920 - 1440) / 2 = 240 on the left.
 */
#include "render/projection.h"

#include <gtest/gtest.h>

namespace {

TEST(FourByThreeArea, TheLargestFourByThreeInTheMiddle)
{
    struct Case {
        int width;
        int height;
        ScreenArea area;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1920, 1080, {240, 0, 1440, 1080}},
        {1280, 1024, {0, 32, 1280, 960}},
        {1025, 768, {0, 0, 1024, 768}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(fourByThreeArea(c.width, c.height), c.area);
    }
}

}  // namespace
