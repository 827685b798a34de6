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

struct UndoCase {
    const char* name;
    std::vector<std::string> layers;
    std::string moves;        // after the ball has come to rest on the start
    int64_t momentTick;       // the last tick that ended at rest before the move undone
    int64_t undoTick;         // the world is at rest again before it
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

class UndoIsExact : public testing::TestWithParam<UndoCase> {};

// In the starting view a walks toward +x. At rest only the ball's small
// bounce on the floor changes, flipping between two values from tick to
// tick, so the tick after an undo shows, bit for bit, the state of the tick
// before the moment that was restored.
TEST_P(UndoIsExact, BackToTheStateBeforeTheMove)
{
    const UndoCase& c = GetParam();
    const std::string undo = std::to_string(c.undoTick);
    const std::vector<std::string> lines =
        traceOf({stageRows(c.layers)}, c.moves + undo + " down u\n" + undo + " up u\n", c.undoTick);

    ASSERT_NE(stateOf(lines, c.momentTick), stateOf(lines, c.undoTick - 1)) << "the move changed nothing";
    EXPECT_EQ(stateOf(lines, c.undoTick), stateOf(lines, c.momentTick - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Sim, UndoIsExact,
    testing::Values(
        UndoCase{"Walk", {"...", "###"}, "100 down a\n104 up a\n", 99, 300},
        UndoCase{"Push", {".g..", "####"}, "100 down a\n110 up a\n", 99, 400},
        UndoCase{"Break", {".r..", "####"}, "100 down a\n130 up a\n", 99, 400},
        UndoCase{"PushedBlockFalls", {".g..", "##.#", "####"}, "100 down a\n110 up a\n", 99, 400},
        UndoCase{"Lift", {"....", "....", "#b##"}, "100 down a\n106 up a\n", 99, 600},
        // The fall out of the world puts the ball back on the start; undo
        // brings back the state before the fall, one cell on.
        UndoCase{"FallOut", {"...", "##."}, "100 down a\n104 up a\n200 down a\n204 up a\n", 199, 700},
        // Jump mode is part of the state: x before the jump is kept.
        UndoCase{"Jump", {"...", "###"}, "90 down x\n90 up x\n101 down a\n102 up a\n", 100, 300},
        UndoCase{"Restart", {"...", "###"}, "100 down a\n104 up a\n200 down r\n200 up r\n", 199, 400},
        UndoCase{"MenuRestart", {"...", "###"}, "100 down a\n104 up a\n200 menu restart\n", 199, 400}),
    caseName);

TEST(Undo, RepeatsBackToTheStartAndThenDoesNothing)
{
    const std::string script = "100 down a\n104 up a\n200 down a\n204 up a\n"
                               "300 down u\n300 up u\n301 down backspace\n302 down u\n";
    const std::vector<std::string> lines = traceOf({stageRows({"....", "####"})}, script, 302);

    EXPECT_EQ(stateOf(lines, 300), stateOf(lines, 198));
    EXPECT_EQ(stateOf(lines, 301), stateOf(lines, 98));
    EXPECT_EQ(stateOf(lines, 302), stateOf(lines, 99));
}

// A move begun before the last one has come to rest is taken back with it:
// the pushed block still slides when the ball walks on.
TEST(Undo, TakesBackMovesMadeBeforeRestTogether)
{
    const std::string script = "100 down a\n110 up a\n124 down w\n128 up w\n400 down u\n";
    const std::vector<std::string> lines = traceOf({stageRows({".g..|....", "####|####"})}, script, 400);
    ASSERT_NE(lines.at(123).find("\"moveDir\":1"), std::string::npos) << "the second walk began";
    ASSERT_NE(lines.at(123).find("\"slideDir\":1"), std::string::npos) << "while the block slid";

    EXPECT_EQ(stateOf(lines, 400), stateOf(lines, 98));
}

TEST(Undo, LeavesTheCameraWhereItIs)
{
    std::string script = "100 down a\n104 up a\n";
    for (int i = 0; i < 16; ++i) {
        script += "200 special left\n";
    }
    const std::vector<std::string> lines = traceOf({stageRows({"....", "####"})}, script + "300 down u\n", 300);

    EXPECT_EQ(withoutView(stateOf(lines, 300)), withoutView(stateOf(lines, 98)));
    EXPECT_NE(stateOf(lines, 300), stateOf(lines, 98));
}

// Two stages; the first one's goal is one walk away.
TEST(Undo, ForgetsTheMovesOfAStageWhoseGoalWasReached)
{
    const std::vector<std::string> lines = traceOf(
        {stageRows({"...", "###"}, {0, 0, 0}, {{1, 0, 0}}), stageRows({"....", "####"})}, "100 down a\n104 up a\n600 down u\n", 600);

    ASSERT_NE(lines.at(598).find("\"currentStage\":2"), std::string::npos);
    EXPECT_EQ(stateOf(lines, 600), stateOf(lines, 599));
}

}  // namespace
