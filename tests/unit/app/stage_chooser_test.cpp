/*
 * Checks the list of stages that opens over the title: what it holds, how far the player may go in
 * it, how a stage is started from it and how it is drawn as text. OnTitle writes the stages, a
 * par, the settings and the records into the scenario's folder and then starts the game, so most
 * tests go through the real loading code. Keys and pad buttons drive the chooser, and the results
 * are read from game.chooser and from chooserLines(). Its selected counts from zero while reached
 * counts stages from one.
 */
#include "app/stage_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/input.h"
#include "app/pad_input.h"
#include "render/chooser_text.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

// A game on the title over five stages in two worlds, the third saved; the
// grid's width tells them apart.
struct OnTitle {
    Scenario s;
    Game& game = s.game;

    // savedStage goes into the settings unchecked, so a test can pass a number outside the list.
    // The stages in solved are paths below STAGE/ without the extension.
    explicit OnTitle(int savedStage = 3, std::vector<std::string> solved = {})
    {
        s.folder.write("SYS/tit", stageOfWidth(3));
        s.folder.write("SYS/sys", std::vector<int>{8, 0, savedStage});
        // Stage n gets width n + 1, so a test can tell from the grid which stage was loaded.
        int width = 2;
        for (const char* stage : {"01-walk/01-first-steps", "01-walk/02-corners", "02-jump/03-first-hop",
                                  "02-jump/04-staircase", "02-jump/05-hurdles"}) {
            s.folder.write("STAGE/" + std::string(stage) + ".dat", stageOfWidth(width++));
        }
        // The par lies beside its stage under the same name with another extension; the other
        // stages have none.
        s.folder.write("STAGE/01-walk/02-corners.par", "17\n");
        std::string records = "tumbix records 1\n";
        for (const std::string& stage : solved) {
            // Every solved stage gets the same best of 9. With none solved, the records consist of
            // the heading line alone.
            records += "best 9 STAGE/" + stage + ".dat\n";
        }
        s.folder.write("SYS/records", records);
        // Comes last, because the game reads the files written above as it starts.
        initGame(game);
    }

    void special(int key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            onSpecialKey(game, key);
        }
    }
};

TEST(StageChooser, TabOpensTheListOfEveryStageWithTheSavedOneSelected)
{
    OnTitle t;
    onKeyDown(t.game, kKeyTab);
    ASSERT_TRUE(t.game.chooser.shown);
    EXPECT_EQ(t.game.chooser.entries.size(), 5u);
    // Index 2 is the third stage, the saved one.
    EXPECT_EQ(t.game.chooser.selected, 2);
    EXPECT_EQ(t.game.chooser.reached, 3);
    const ChooserEntry& corners = t.game.chooser.entries[1];
    EXPECT_EQ(corners.path, "STAGE/01-walk/02-corners.dat");
    // The world comes from the folder and the name from the file, both without their leading
    // numbers.
    EXPECT_EQ(corners.world, "Walk");
    EXPECT_EQ(corners.name, "Corners");
    EXPECT_EQ(corners.par, 17);
    EXPECT_EQ(t.game.chooser.entries[0].par, std::nullopt);
}

TEST(StageChooser, TheFurthestReachedIsTheSavedStageOrTheOneAfterTheLastSolved)
{
    struct Case {
        const char* name;
        int savedStage;
        std::vector<std::string> solved;
        int reached;
    };
    // The larger of the saved stage and the one after the last solved counts, kept between 1 and
    // 5. With stage 3 solved and 1 saved it is 4; with stage 5 solved it would be 6 and is held at
    // 5. A record for a stage not in the list has no effect.
    const Case cases[] = {
        {"saved", 3, {}, 3},
        {"solved further on", 1, {"02-jump/03-first-hop"}, 4},
        {"solved before the saved", 4, {"01-walk/01-first-steps"}, 4},
        {"all solved", 1, {"02-jump/05-hurdles"}, 5},
        {"saved past the list", 9, {}, 5},
        {"saved damaged", 0, {}, 1},
        {"a stage no longer there", 1, {"09-gone/99-gone"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnTitle t(c.savedStage, c.solved);
        onKeyDown(t.game, kKeyTab);
        EXPECT_EQ(t.game.chooser.reached, c.reached);
        // Holds even for the damaged and too large saved numbers, so the selection is usable as an
        // index into the entries.
        EXPECT_LT(t.game.chooser.selected, c.reached);
        EXPECT_GE(t.game.chooser.selected, 0);
    }
}

TEST(StageChooser, UpAndDownStayAmongTheStagesReached)
{
    OnTitle t;
    onKeyDown(t.game, kKeyTab);
    // Starts on the last stage reached, so going down changes nothing although two more stages are
    // listed. Going up stops at the first instead of wrapping round.
    t.special(kSpecialKeyDown, 4);
    EXPECT_EQ(t.game.chooser.selected, 2);
    t.special(kSpecialKeyUp, 9);
    EXPECT_EQ(t.game.chooser.selected, 0);
    EXPECT_EQ(t.game.titleSelection, 0) << "the title's own cursor stays";
}

TEST(StageChooser, EnterPlaysTheSelectedStageAsTheCampaignWould)
{
    OnTitle t;
    onKeyDown(t.game, kKeyTab);
    t.special(kSpecialKeyUp);
    onKeyDown(t.game, kKeyEnter);
    EXPECT_FALSE(t.game.chooser.shown);
    EXPECT_EQ(t.game.state, GameState::Stage);
    EXPECT_EQ(t.game.currentStage, 2);
    // Playing an earlier stage moves the saved stage back from 3 to 2. The width of 3 below
    // confirms that it was stage 2's file that was loaded.
    EXPECT_EQ(t.game.settings.savedStage, 2);
    EXPECT_EQ(t.game.grid.dims.dimX, 3);
}

TEST(StageChooser, EscapeOrTabClosesItAndTheTitleGoesOnAsBefore)
{
    for (const unsigned char key : {kKeyEscape, kKeyTab}) {
        OnTitle t;
        onKeyDown(t.game, kKeyTab);
        t.special(kSpecialKeyUp);
        onKeyDown(t.game, key);
        EXPECT_FALSE(t.game.chooser.shown);
        // The title's cursor goes from 0 to 1, which shows that the key reaches the title again
        // and that the earlier Up never moved it.
        t.special(kSpecialKeyDown);
        EXPECT_EQ(t.game.titleSelection, 1);
        EXPECT_EQ(t.game.state, GameState::Title);
    }
}

TEST(StageChooser, TheControllersYOpensItAndADPadAndAPlay)
{
    OnTitle t;
    onPadButton(t.game, PadButton::Y, true);
    onPadButton(t.game, PadButton::Y, false);
    ASSERT_TRUE(t.game.chooser.shown);
    onPadButton(t.game, PadButton::DpadUp, true);
    onPadButton(t.game, PadButton::DpadUp, false);
    // With the chooser open this button plays the selected stage, here the one above the saved
    // third.
    onPadButton(t.game, PadButton::A, true);
    EXPECT_EQ(t.game.state, GameState::Stage);
    EXPECT_EQ(t.game.currentStage, 2);
}

TEST(StageChooser, WithNoStagesItSaysSoAndEnterPlaysNothing)
{
    // Uses a bare Scenario because OnTitle would write five stages.
    Scenario s;
    s.folder.write("SYS/tit", stageOfWidth(3));
    initGame(s.game);
    onKeyDown(s.game, kKeyTab);
    EXPECT_EQ(chooserLines(s.game).back(), "no stages in STAGE/");
    onKeyDown(s.game, kKeyEnter);
    EXPECT_EQ(s.game.state, GameState::Title);
}

TEST(StageChooser, TabInAStageOpensNothing)
{
    OnTitle t;
    onKeyDown(t.game, kKeyEnter);
    onKeyDown(t.game, kKeyTab);
    EXPECT_FALSE(t.game.chooser.shown);
}

TEST(ChooserText, OneLineAStageWithParBestAndSolvedOrLocked)
{
    // Stage 2 is solved, so stage 3 is reached and stages 4 and 5 are locked. The selection stays
    // on the saved stage 2 and does not jump ahead to the one just reached.
    OnTitle t(2, {"01-walk/02-corners"});
    onKeyDown(t.game, kKeyTab);
    const std::vector<std::string> expected = {
        "STAGES   Up, Down: choose   Enter: play   Esc: close",
        "",
        "    1  Walk        First steps             par   -  best   -",
        ">   2  Walk        Corners                 par  17  best   9  solved",
        "    3  Jump        First hop               par   -  best   -",
        "    4  Jump        Staircase               locked",
        "    5  Jump        Hurdles                 locked",
    };
    EXPECT_EQ(chooserLines(t.game), expected);
}

TEST(ChooserText, ALongListScrollsToKeepTheSelectedStageShown)
{
    Scenario s;
    s.game.chooser.shown = true;
    for (int i = 0; i < 50; ++i) {
        // Entries are made directly, without files; the empty last field means no par.
        s.game.chooser.entries.push_back({"STAGE/" + std::to_string(i) + ".dat", "W", "S" + std::to_string(i), {}});
    }
    s.game.chooser.reached = 50;
    for (const int selected : {0, 25, 49}) {
        SCOPED_TRACE(selected);
        s.game.chooser.selected = selected;
        const std::vector<std::string> lines = chooserLines(s.game);
        // Two heading lines come before the rows, and the number of rows is the same wherever the
        // selection stands.
        EXPECT_EQ(lines.size(), 2u + kChooserRows);
        int marked = 0;
        for (const std::string& line : lines) {
            // Searching backwards from position 0 can only match at the start of the line, so this
            // is a test for the prefix.
            marked += line.rfind("> ", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(marked, 1);
    }
}

}  // namespace
