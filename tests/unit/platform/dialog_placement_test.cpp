/*
 * Checks placeDialog, which centres a dialog of the asked size on the game window, then shrinks
 * and shifts it to lie inside the work area.
 */
#include "platform/dialog_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogPlacement, NoLargerThanTheWorkAreaAndCentredOnTheGameWindow)
{
    struct Case {
        const char* name;
        int width;
        int height;
        ScreenRect game;
        ScreenRect work;
        ScreenRect placed;
    };
    // Rectangles read x, y, width, height. The third case centres at x = 900 + (800 - 600) / 2 =
    // 1000, but 1000 + 600 passes 1280, so x becomes 1280 - 600 = 680.
    const Case cases[] = {
        {"fits, centred on the game", 400, 300, {100, 50, 800, 600}, {0, 0, 1280, 1024}, {300, 200, 400, 300}},
        {"the old chooser on a small screen", 1096, 822, {0, 0, 800, 600}, {0, 24, 1024, 744}, {0, 24, 1024, 744}},
        {"kept inside on the right", 600, 400, {900, 0, 800, 600}, {0, 0, 1280, 1024}, {680, 100, 600, 400}},
        {"kept below a top panel", 600, 400, {0, 0, 800, 200}, {0, 30, 1280, 994}, {100, 30, 600, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeDialog(c.width, c.height, c.game, c.work), c.placed);
    }
}

}  // namespace
