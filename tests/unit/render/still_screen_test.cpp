/*
 * Compares the looks stillScreenLook gives for one game before and after a change. Equal looks
 * mean nothing shown has changed, different looks mean something has, and a screen in play has no
 * look at all. Each test starts from the same small title stage and alters the Game directly or
 * the window's size passed in.
 */
#include "render/still_screen.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

// Fixed for the whole file, so two looks can differ only through the game or the window.
constexpr FontMetrics kFont{9, 15};

// Two plain blocks side by side on an otherwise empty 3x1x1 grid.
void showTitleWithTwoBlocks(Scenario& s)
{
    // The numbers are the grid's size 3, 1, 1, the ball's cell 0, 0, 0, the goal's cell 2, 0, 0
    // and one value per cell.
    s.loadStage({3, 1, 1, 0, 0, 0, 2, 0, 0, 1, 1, 0}, GameState::Title);
}

std::optional<StillScreenLook> lookOf(const Game& game, int width = 800, int height = 600)
{
    return stillScreenLook(game, width, height, kFont);
}

TEST(StillScreenLook, StaysTheSameWhileNothingOnTheTitleChanges)
{
    Scenario s;
    showTitleWithTwoBlocks(s);
    const auto before = lookOf(s.game);
    // Two missing looks would compare equal, so without this stop the last check could pass for
    // nothing.
    ASSERT_TRUE(before);
    EXPECT_EQ(before->blocks.size(), 2u);
    // The look must not take in anything that merely advances with time.
    s.tick(5);
    EXPECT_EQ(lookOf(s.game), before);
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
        {"a block changes colour", [](Game& g) { g.grid.cells[0].pushable = 1; }},
        {"a block moves", [](Game& g) { g.grid.cells[0].centre.x += 0.5f; }},
        {"a block goes", [](Game& g) { g.grid.cells[0].occupied = 0; }},
        {"the ending shows", [](Game& g) {
             // The flag goes with the state, because an ending not yet drawn has no look to
             // compare.
             g.state = GameState::Ending;
             g.endingDrawn = true;
         }},
    };
    for (const Case& c : cases) {
        Scenario s;
        showTitleWithTwoBlocks(s);
        const auto before = lookOf(s.game);
        c.make(s.game);
        EXPECT_NE(lookOf(s.game), before) << c.change;
    }
}

TEST(StillScreenLook, ChangesWithTheWindowsSizeSinceTheTextIsPlacedInIt)
{
    Scenario s;
    showTitleWithTwoBlocks(s);
    EXPECT_NE(lookOf(s.game, 800, 600), lookOf(s.game, 640, 480));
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
        showTitleWithTwoBlocks(s);
        s.game.state = c.state;
        s.game.endingDrawn = c.endingDrawn;
        EXPECT_FALSE(lookOf(s.game)) << c.screen;
    }
}

}  // namespace
