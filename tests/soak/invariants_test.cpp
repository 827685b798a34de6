/*
 * Damages a small, valid world in one way at a time and checks that findViolation names that
 * damage, while untouched worlds and values right at their limits pass. Each test starts from the
 * same stage, loaded anew by the fixture, and writes straight into the game's fields, past the
 * functions that would keep them consistent. The stage has six cells, numbered x first and then z,
 * so index 4 is (1, 0, 1) and 6 is the first index past the grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "soak/invariants.h"
#include "support/scenario.h"

namespace {

// A 3x1x2 stage: the start, a green block on an elevator and the goal in a
// row over the floor.
const std::vector<int> kStage = {3, 1, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 1, 4, 1};

struct BrokenWorld {
    const char* name;
    std::function<void(Game&)> breakIt;
    // Kept to a part so that a case can pin just the words that tell its violation from others.
    const char* reported;  // a part of the violation's text
};

class Invariants : public ::testing::Test {
protected:
    void SetUp() override { scenario.loadStage(kStage, GameState::OpenedStage); }

    // A reference into the live grid, the same record as grid.cells[1], so writing through it
    // changes the world under test.
    Cell& green() { return scenario.cell(1, 0, 0); }
    Scenario scenario;
};

TEST_F(Invariants, AFreshlyBuiltStageAndItsPlayHoldThemAll)
{
    EXPECT_EQ(findViolation(scenario.game), std::nullopt);
    scenario.tick(100);
    EXPECT_EQ(findViolation(scenario.game), std::nullopt);
}

TEST_F(Invariants, EachBrokenInvariantIsNamed)
{
    // Comparisons with a NaN are false, so a check such as "greater than the limit" would let one
    // through; finiteness needs a check of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A case must break only the rule it names, or another violation could be reported in its
    // place. So the empty cell that falls also gets its falls flag, which leaves the missing block
    // as the fault, and the two missed-pass cases clear the mark of a green block whose slide or
    // fall is otherwise valid. The camera's cell is held to the 64000 records and not to the six
    // cells of the stage. The coordinate 2147483647 would overflow 32 bits when multiplied by 3,
    // so coordinates need a range check before an index is made from them.
    const BrokenWorld cases[] = {
        {"ball position", [nan](Game& g) { g.ball.position.y = nan; }, "ball position is not finite"},
        {"candidate velocity", [inf](Game& g) { g.candidateBall.velocity.z = inf; }, "candidate ball velocity"},
        {"goal point", [nan](Game& g) { g.goalMarker.position.x = nan; }, "goal point"},
        {"camera eye", [inf](Game& g) { g.camera.cameraEye.x = -inf; }, "camera eye"},
        {"neighbour past the grid", [](Game& g) { g.ball.neighbourCells[3] = 6; }, "neighbour cell 6"},
        {"neighbour below -1", [](Game& g) { g.ball.neighbourCells[0] = -2; }, "neighbour cell -2"},
        {"hit cell past the grid", [](Game& g) { g.candidateBall.hitCell = 6; }, "candidate ball hit cell 6"},
        {"followed cell past the records", [](Game& g) { g.camera.lastBallCell = kGridCapacity; },
         "camera's ball cell 64000"},
        {"lift mark 2", [](Game& g) { g.grid.cells[1].liftMark = 2; }, "cell 1 (1, 0, 0): liftMark 2"},
        {"lift mark -2", [](Game& g) { g.grid.cells[0].liftMark = -2; }, "liftMark -2"},
        {"slide direction 5", [](Game& g) { g.grid.cells[1].slideDir = 5; }, "slideDir 5"},
        {"slide direction -2", [](Game& g) { g.grid.cells[1].slideDir = -2; }, "slideDir -2"},
        {"fall state 0", [](Game& g) { g.grid.cells[1].fallState = 0; }, "fallState 0"},
        {"lift direction 2", [](Game& g) { g.grid.cells[4].liftDir = 2; }, "liftDir 2"},
        {"a plain block falling", [](Game& g) { g.grid.cells[3].fallState = 1; }, "falling but not a loose block"},
        {"an empty cell falling",
         [](Game& g) {
             g.grid.cells[0].fallState = 1;
             g.grid.cells[0].falls = 1;
         },
         "falling but not a loose block (occupied 0"},
        {"an empty cell sliding", [](Game& g) { g.grid.cells[0].slideDir = kSlidePlusX; }, "cell 0 (0, 0, 0): sliding"},
        {"a green block lifting", [](Game& g) { g.grid.cells[1].liftDir = -1; },
         "lifting but not an elevator (occupied 1, elevator 0)"},
        {"centre past the overshoot", [](Game& g) { g.grid.cells[1].centre.x += 2.25f; }, "more than a cell"},
        {"centre below its cell", [](Game& g) { g.grid.cells[4].centre.z -= 2.25f; }, "cell 4 (1, 0, 1): centre"},
        {"centre not finite", [nan](Game& g) { g.grid.cells[0].centre.z = nan; }, "centre is not finite"},
        {"record of another cell", [](Game& g) { g.grid.cells[3].ix = 1; }, "cell 3 (1, 0, 1): coordinates"},
        {"coordinates whose index would overflow",
         [](Game& g) { g.grid.cells[3].iz = std::numeric_limits<int32_t>::max(); },
         "cell 3 (0, 0, 2147483647): coordinates"},
        {"coordinates naming no cell", [](Game& g) { g.grid.cells[2].iy = -1; }, "cell 2 (2, -1, 0): coordinates"},
        {"block written past its occupancy bit", [](Game& g) { g.grid.cells[0].occupied = 1; },
         "cell 0 (0, 0, 0): occupancy bit 0 disagrees with occupied 1"},
        {"slide the block pass would miss",
         [](Game& g) {
             g.grid.movingMarks.clear(1);
             g.grid.cells[1].slideDir = 1;
         },
         "cell 1 (1, 0, 0): moves but is not marked for the block pass"},
        {"fall the falling pass would miss",
         [](Game& g) {
             g.grid.fallingMarks.clear(1);
             g.grid.cells[1].fallState = 1;
         },
         "cell 1 (1, 0, 0): falls but is not marked for the falling pass"},
    };
    for (const BrokenWorld& broken : cases) {
        // A new world for each case, as the damage would otherwise pile up and an earlier case's
        // violation could answer for a later one.
        Scenario fresh;
        fresh.loadStage(kStage, GameState::OpenedStage);
        broken.breakIt(fresh.game);
        const std::optional<std::string> found = findViolation(fresh.game);
        // Ends the test when nothing is reported, because the next line dereferences the result; a
        // wrong text only fails its own case and lets the loop go on.
        ASSERT_TRUE(found.has_value()) << broken.name;
        EXPECT_NE(found->find(broken.reported), std::string::npos) << broken.name << ": " << *found;
    }
}

TEST_F(Invariants, ACentreMayOvershootByTheLastMoveButNoMore)
{
    green().centre.x += kCentreReach;
    EXPECT_EQ(findViolation(scenario.game), std::nullopt);
    // The limit itself is allowed, and the very next float is not. The 10 only gives the direction
    // of that single step, and has to lie above the centre for the step to lead outwards.
    green().centre.x = std::nextafter(green().centre.x, 10.0f);
    EXPECT_TRUE(findViolation(scenario.game).has_value());
}

TEST_F(Invariants, ValuesAtTheEndsOfTheirRangesHold)
{
    // Green slides and falls here without its marks being touched, whereas the cases above must
    // clear a mark before the same values are reported.
    green().liftMark = -1;
    green().slideDir = kSlideMinusY;
    green().fallState = 1;  // green is loose
    scenario.cell(1, 0, 1).liftDir = -1;
    scenario.cell(0, 0, 1).liftMark = 1;
    // 5 is the last of the six cells, one below the 6 that is refused above.
    scenario.game.ball.neighbourCells[0] = 5;
    scenario.game.camera.lastBallCell = kGridCapacity - 1;
    EXPECT_EQ(findViolation(scenario.game), std::nullopt);
}

}  // namespace
