#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "sim/traced_run.h"
#include "support/case_name.h"
#include "support/stage_rows.h"

namespace {

// The state a line shows, without what only says when it was shown.
std::string stateOf(const std::vector<std::string>& lines, int64_t tick)
{
    static const std::regex kWhen(R"("tick":\d+,|"sounds":\[[^\]]*\],|"messages":\[[^\]]*\])");
    return std::regex_replace(lines.at(static_cast<size_t>(tick - 1)), kWhen, "");
}

std::string withoutView(std::string state)
{
    static const std::regex kView(R"("viewQuadrant":\d+,)");
    return std::regex_replace(state, kView, "");
}

// The lines of a script whose tick is at most `last`: the same run, stopped
// before anything later is pressed.
std::string scriptUpTo(const std::string& script, int64_t last)
{
    std::istringstream in(script);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (std::stoll(line) <= last) {
            kept += line + "\n";
        }
    }
    return kept;
}

// The state a fresh run shows one tick after `moment`, pressing only what
// the script presses up to then: an undo back to the end of tick `moment`
// must show the same one tick later. The ball's bounce at rest drifts for a
// while, so no earlier line of the undone run would do.
std::string freshStateAfter(const std::vector<std::vector<int>>& stages, const std::string& script, int64_t moment)
{
    return stateOf(traceOf(stages, scriptUpTo(script, moment), moment + 1), moment + 1);
}

struct UndoCase {
    const char* name;
    std::vector<std::vector<int>> stages;
    std::string moves;   // after the ball has come to rest on the start
    int64_t momentTick;  // the last tick that ended at rest before the move undone
    int64_t undoTick;    // the world is at rest again before it
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

class UndoIsExact : public testing::TestWithParam<UndoCase> {};

// In the starting view a walks toward +x.
TEST_P(UndoIsExact, BackToTheStateBeforeTheMove)
{
    const UndoCase& c = GetParam();
    const std::string undo = std::to_string(c.undoTick);
    const std::vector<std::string> lines =
        traceOf(c.stages, c.moves + undo + " down u\n" + undo + " up u\n", c.undoTick);
    const std::string fresh = freshStateAfter(c.stages, c.moves, c.momentTick);

    ASSERT_NE(stateOf(lines, c.undoTick - 1), fresh) << "the move changed nothing";
    EXPECT_EQ(stateOf(lines, c.undoTick), fresh);
}

std::vector<std::vector<int>> one(const std::vector<std::string>& layers) { return {stageRows(layers)}; }

// The ball stands beside a red block that holds the goal up.
const std::vector<int> kRedUnderTheGoal = stageRows({"...|...", ".r.|...", "###|###"}, {0, 0, 1}, {{1, 0, 0}});

INSTANTIATE_TEST_SUITE_P(
    Sim, UndoIsExact,
    testing::Values(
        UndoCase{"Walk", one({"...", "###"}), "100 down a\n104 up a\n", 99, 300},
        UndoCase{"Push", one({".g..", "####"}), "100 down a\n110 up a\n", 99, 400},
        UndoCase{"Break", one({".r..", "####"}), "100 down a\n130 up a\n", 99, 400},
        UndoCase{"PushedBlockFalls", one({".g..", "##.#", "####"}), "100 down a\n110 up a\n", 99, 400},
        // Two hits break the red block under the goal, and the goal falls;
        // the walk along y begins while it still falls and joins the break.
        UndoCase{"GoalFalls", {kRedUnderTheGoal}, "100 down a\n112 up a\n", 99, 400},
        UndoCase{"WalkWhileTheGoalFalls", {kRedUnderTheGoal}, "100 down a\n112 up a\n115 down w\n119 up w\n", 99, 500},
        // One hit leaves the red block standing; the walks past it keep that.
        UndoCase{"RedHitOnceThenWalkedPast", one({".r..|....", "####|####"}),
                 "100 down a\n102 up a\n200 down w\n204 up w\n300 down a\n304 up a\n", 299, 500},
        UndoCase{"Lift", one({"....", "....", "#b##"}), "100 down a\n106 up a\n", 99, 600},
        // The fall out of the world puts the ball back on the start; undo
        // brings back the state before the fall, one cell on.
        UndoCase{"FallOut", one({"...", "##."}), "100 down a\n104 up a\n200 down a\n204 up a\n", 199, 700},
        // Jump mode is part of the state: x before the jump is kept.
        UndoCase{"Jump", one({"...", "###"}), "90 down x\n90 up x\n101 down a\n102 up a\n", 100, 300},
        // And x pressed after a walk is taken back with it.
        UndoCase{"ModeChangedAfterTheMove", one({"...", "###"}), "100 down a\n104 up a\n200 down x\n200 up x\n", 99,
                 300},
        UndoCase{"Restart", one({"...", "###"}), "100 down a\n104 up a\n200 down r\n200 up r\n", 199, 400},
        UndoCase{"MenuRestart", one({"...", "###"}), "100 down a\n104 up a\n200 menu restart\n", 199, 400}),
    caseName);

TEST(Undo, RepeatsBackToTheStartAndThenDoesNothing)
{
    const std::vector<std::vector<int>> stage = one({"....", "####"});
    const std::string moves = "100 down a\n104 up a\n200 down a\n204 up a\n";
    const std::string script = moves + "300 down u\n300 up u\n301 down backspace\n302 down u\n";
    const std::vector<std::string> lines = traceOf(stage, script, 302);

    EXPECT_EQ(stateOf(lines, 300), freshStateAfter(stage, moves, 199));
    EXPECT_EQ(stateOf(lines, 301), freshStateAfter(stage, moves, 99));
    EXPECT_EQ(stateOf(lines, 302), stateOf(traceOf(stage, "", 101), 101));
}

// A move begun before the last one has come to rest is taken back with it:
// the pushed block still slides when the ball walks on.
TEST(Undo, TakesBackMovesMadeBeforeRestTogether)
{
    const std::vector<std::vector<int>> stage = one({".g..|....", "####|####"});
    const std::string script = "100 down a\n110 up a\n124 down w\n128 up w\n400 down u\n";
    const std::vector<std::string> lines = traceOf(stage, script, 400);
    ASSERT_NE(lines.at(123).find("\"moveDir\":1"), std::string::npos) << "the second walk began";
    ASSERT_NE(lines.at(123).find("\"slideDir\":1"), std::string::npos) << "while the block slid";

    EXPECT_EQ(stateOf(lines, 400), freshStateAfter(stage, script, 99));
}

TEST(Undo, LeavesTheCameraWhereItIs)
{
    const std::vector<std::vector<int>> stage = one({"....", "####"});
    std::string script = "100 down a\n104 up a\n";
    for (int i = 0; i < 16; ++i) {
        script += "200 special left\n";
    }
    const std::vector<std::string> lines = traceOf(stage, script + "300 down u\n", 300);
    const std::string fresh = freshStateAfter(stage, script, 99);

    EXPECT_EQ(withoutView(stateOf(lines, 300)), withoutView(fresh));
    EXPECT_NE(stateOf(lines, 300), fresh);
}

struct ForgottenCase {
    const char* name;
    std::vector<std::vector<int>> stages;
    std::string script;
    std::string left;  // what the line before the undo shows of the stage left
    int64_t undoTick;
};

// Another stage of the same size, so that nothing but the history's own
// forgetting keeps an undo from putting the old stage's state on it.
TEST(Undo, ForgetsTheMovesOfAStageLeft)
{
    const std::vector<int> goalOneWalkAway = stageRows({"...", "###"}, {0, 0, 0}, {{1, 0, 0}});
    const std::vector<int> plain = stageRows({"...", "###"});
    const ForgottenCase cases[] = {
        {"goal reached", {goalOneWalkAway, plain}, "100 down a\n104 up a\n", "\"currentStage\":2,", 600},
        // Two walks, so that the state before the last one is not the start.
        {"stage opened",
         {plain, plain},
         "100 down a\n104 up a\n200 down a\n204 up a\n300 menu open STAGE/b.dat\n",
         "\"OpenedStage\"",
         400},
    };
    for (const ForgottenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string undo = std::to_string(c.undoTick) + " down u\n";
        const std::vector<std::string> lines = traceOf(c.stages, c.script + undo, c.undoTick);
        const std::vector<std::string> without = traceOf(c.stages, c.script, c.undoTick);

        ASSERT_NE(lines.at(static_cast<size_t>(c.undoTick - 2)).find(c.left), std::string::npos);
        EXPECT_EQ(stateOf(lines, c.undoTick), stateOf(without, c.undoTick));
    }
}

}  // namespace
