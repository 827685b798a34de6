/*
 * Follows the caption countdown through real ticks, from a stage start down to zero, and through a
 * restart and a return to the title.
 */
#include "app/caption_timer.h"

#include <gtest/gtest.h>

#include "app/input.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

struct Campaign {
    Scenario s;
    Game& game = s.game;

    Campaign()
    {
        s.folder.write("SYS/tit", stageOfWidth(4));
        s.folder.write("STAGE/01-walk.dat", stageOfWidth(3));
        game.state = GameState::Title;
    }
};

TEST(CaptionTimer, ShowsForThreeSecondsFromEachStageStart)
{
    Campaign c;
    onKeyDown(c.game, kKeyEnter);
    c.s.tick();
    EXPECT_EQ(c.game.captionTicks, kCaptionTicks);

    // The first tick left the full count, so this many more leave 1; five further ticks must stop
    // at 0, not reach -4.
    c.s.tick(kCaptionTicks - 1);
    EXPECT_EQ(c.game.captionTicks, 1);
    c.s.tick(5);
    EXPECT_EQ(c.game.captionTicks, 0);

    // A restart is a fresh start of the stage.
    onMainMenu(c.game, 1);
    c.s.tick();
    EXPECT_EQ(c.game.captionTicks, kCaptionTicks);
}

TEST(CaptionTimer, TheTitleEndsTheCaption)
{
    Campaign c;
    onKeyDown(c.game, kKeyEnter);
    c.s.tick(10);
    ASSERT_GT(c.game.captionTicks, 0);

    onMainMenu(c.game, 2);
    c.s.tick();
    EXPECT_EQ(c.game.captionTicks, 0);
}

}  // namespace
