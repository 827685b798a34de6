/*
 * Builds the sound menu's state from a scenario's settings and checks that mute and volume arrive
 * separately: muting leaves the volume line at 24 of 128.
 */
#include "platform/menu_state.h"

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

TEST(MenuState, TheSoundMenuShowsTheMuteAndTheVolumeOfTheSettings)
{
    Scenario s;
    s.game.settings.volume = 24;
    s.game.settings.soundOff = 7;  // any value but 0 mutes
    const MenuState state = menuStateOf(s.game);
    EXPECT_TRUE(state.soundOff);
    EXPECT_EQ(volumeLine(state), "音量 24 / 128");
    s.game.settings.soundOff = 0;
    EXPECT_FALSE(menuStateOf(s.game).soundOff);
}

}  // namespace
