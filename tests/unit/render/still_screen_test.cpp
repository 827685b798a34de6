/*
 * Checks when a screen that stands still needs drawing again. stillScreenLook gives a comparable
 * value for a title or a shown ending and nothing for other screens; StillScreenFrames remembers
 * the last look and uses it to hold back repeated frames. The tests load a title from a file in
 * the scenario's folder, change the game and compare looks or ask for frames.
 */
#include "render/still_screen.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/scenario.h"
#include "support/stage_rows.h"
#include "world/game_flow.h"

namespace {

// The title as the flow builds it, from the game folder's title file, with
// an elevator, which would move in play.
void showTitleWithAnElevator(Scenario& s)
{
    // The file has to be in place before loadTitle reads it.
    s.folder.write("SYS/tit", stageRows({"b.", "..", "..", ".#"}, {1, 0, 2}));
    loadTitle(s.game);
}

// The look leaves the blocks out because on the title they stand as built.
TEST(StillScreenLook, StaysTheSameWithTheBlocksWhileNothingOnTheTitleChanges)
{
    Scenario s;
    showTitleWithAnElevator(s);
    const auto look = stillScreenLook(s.game);
    // A copy, since the ticks below work on the game's own cells.
    const std::vector<Cell> cells = s.game.grid.cells;
    // Two empty looks would compare equal, so the test first makes sure there is one.
    ASSERT_TRUE(look);
    s.tick(200);
    EXPECT_EQ(stillScreenLook(s.game), look);
    EXPECT_EQ(s.game.grid.cells, cells);

    // The same 200 ticks in play must move the elevator; otherwise the unchanged cells above would
    // prove nothing about the title.
    s.game.state = GameState::Stage;
    s.tick(200);
    EXPECT_NE(s.game.grid.cells, cells) << "the fixture's elevator should move in play";
}

TEST(StillScreenLook, ChangesWithAnythingTheTitleShows)
{
    struct Case {
        std::string change;
        std::function<void(Game&)> make;
    };
    const std::vector<Case> cases = {
        {"the cursor moves", [](Game& g) { g.titleSelection = 1; }},
        {"the help card opens", [](Game& g) { g.helpShown = true; }},
        {"the stage chooser opens", [](Game& g) { g.chooser.shown = true; }},
        {"the chooser's selection moves", [](Game& g) { g.chooser.selected = 1; }},
        {"the title is built again", [](Game& g) { loadTitle(g); }},
        {"the ending shows",
         [](Game& g) {
             g.state = GameState::Ending;
             // An ending not yet drawn has no look at all and would differ from the title for that
             // reason alone.
             g.endingDrawn = true;
         }},
    };
    for (const Case& c : cases) {
        // A fresh scenario for each case keeps one change from hiding the next.
        Scenario s;
        showTitleWithAnElevator(s);
        const auto before = stillScreenLook(s.game);
        c.make(s.game);
        EXPECT_NE(stillScreenLook(s.game), before) << c.change;
    }
}

TEST(StillScreenLook, IsNoneInPlayAndForAnEndingNotYetShown)
{
    struct Case {
        std::string screen;
        GameState state;
        bool endingDrawn;
    };
    const std::vector<Case> cases = {
        {"stage", GameState::Stage, false},
        {"opened stage", GameState::OpenedStage, false},
        {"ending before its first frame", GameState::Ending, false},
    };
    for (const Case& c : cases) {
        Scenario s;
        showTitleWithAnElevator(s);
        s.game.state = c.state;
        s.game.endingDrawn = c.endingDrawn;
        EXPECT_FALSE(stillScreenLook(s.game)) << c.screen;
    }
}

// The desktop's redisplays and the page's frames both go through this.
TEST(StillScreenFrames, LetThroughOneFrameOfEachLookOfATitleAndEveryFrameInPlay)
{
    Scenario s;
    showTitleWithAnElevator(s);
    StillScreenFrames frames;
    // The call is more than a question: it records the look it lets through, so asking twice about
    // an unchanged title gives true and then false.
    EXPECT_TRUE(frames.showsNew(s.game));
    s.tick(5);
    EXPECT_FALSE(frames.showsNew(s.game));
    s.game.helpShown = true;
    EXPECT_TRUE(frames.showsNew(s.game));
    EXPECT_FALSE(frames.showsNew(s.game));
    // Forgetting the recorded look lets the same picture through once more.
    frames.forget();
    EXPECT_TRUE(frames.showsNew(s.game));

    s.game.state = GameState::Stage;
    EXPECT_TRUE(frames.showsNew(s.game));
    EXPECT_TRUE(frames.showsNew(s.game));
    s.game.state = GameState::Title;
    // The look equals the last one let through on the title, help card included, but the play
    // frames in between have replaced that picture, so play must clear the record.
    EXPECT_TRUE(frames.showsNew(s.game)) << "back from play, the title must be drawn again";
}

}  // namespace
