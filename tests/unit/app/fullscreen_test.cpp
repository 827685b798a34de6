#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game_loop.h"
#include "app/input.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

std::string recordsText(const Scenario& s)
{
    std::ifstream in(s.folder.path() / "SYS/records");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// F11 switches the record the window follows, on any screen, and the next
// tick saves it; a game started again starts as it was left.
TEST(Fullscreen, F11SwitchesItAndTheNextTickSavesIt)
{
    Scenario s;
    s.folder.write("SYS/tit", stageOfWidth(3));
    s.folder.write("STAGE/1.dat", stageOfWidth(4));
    initGame(s.game);
    onSpecialKey(s.game, kSpecialKeyF11);
    EXPECT_TRUE(s.game.records.fullscreen);
    s.tick();
    EXPECT_EQ(recordsText(s), "tumbix records 1\nfullscreen 1\n");
    onKeyDown(s.game, kKeyEnter);
    onSpecialKey(s.game, kSpecialKeyF11);
    s.tick();
    EXPECT_EQ(recordsText(s), "tumbix records 1\nfullscreen 0\n");
    EXPECT_EQ(s.game.state, GameState::Stage);
}

}  // namespace
