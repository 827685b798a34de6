/*
 * Checks the lines of text shown during play, above all the one at the goal. Each case sets the
 * fields of a fresh game by hand, with no stage loaded and no tick run, then compares the text
 * that goalLine() or playLinesFor() builds from them.
 */
#include "app/play_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/scenario.h"

namespace {

TEST(PlayLines, TheGoalLineGivesTheMovesAndWhatTheStageHasOfParAndBest)
{
    struct Case {
        const char* name;
        GameState state;
        int moves;
        std::optional<int> par;
        std::optional<int> best;
        std::string line;
    };
    // A missing par or best drops its part along with the dash before it. The opened stage has a
    // recorded best of 3 that must still not appear, and a count of one takes the singular "move".
    const Case cases[] = {
        {"all three", GameState::Stage, 12, 11, 12, "12 moves \u2014 par 11 \u2014 best 12"},
        {"one move", GameState::Stage, 1, 1, 1, "1 move \u2014 par 1 \u2014 best 1"},
        {"no par", GameState::Stage, 4, std::nullopt, 3, "4 moves \u2014 best 3"},
        {"opened: no best", GameState::OpenedStage, 4, 2, 3, "4 moves \u2014 par 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.game.state = c.state;
        s.game.stageList = {"STAGE/a.dat"};
        s.game.tally.moves = c.moves;
        s.game.stagePar = c.par;
        if (c.best) {
            // Bests are keyed by the stage's path as it stands in stageList. Without a best no
            // entry is made, as indexing the map would add one.
            s.game.records.bests["STAGE/a.dat"] = *c.best;
        }
        EXPECT_EQ(goalLine(s.game), c.line);
    }
}

TEST(PlayLines, TheGoalLineShowsWhileTheBallIsHeldAtTheGoal)
{
    struct Case {
        int goalTimer;
        bool shown;
    };
    // The values sit on both sides of each limit: the line shows from 1 up to 200 and not at 0 or
    // 201.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{200, true}, Case{201, false}}) {
        SCOPED_TRACE(c.goalTimer);
        Scenario s;
        s.game.state = GameState::Stage;
        s.game.goalTimer = c.goalTimer;
        EXPECT_EQ(playLinesFor(s.game).goal.empty(), !c.shown);
        EXPECT_EQ(playLinesFor(s.game).moves, "moves 0");
    }
}

TEST(PlayLines, NoneOnTheTitleOrTheEnding)
{
    for (const GameState state : {GameState::Title, GameState::Ending}) {
        Scenario s;
        s.game.state = state;
        // Both timers hold values that could show a line in play, so the empty result comes from
        // the state alone.
        s.game.goalTimer = 5;
        s.game.captionTicks = 5;
        const PlayLines lines = playLinesFor(s.game);
        EXPECT_EQ(lines.moves + lines.caption + lines.goal + lines.hint, "");
    }
}

}  // namespace
