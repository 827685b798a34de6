/*
 * Plays small stages from a script and checks the move count that the trace lines carry when it is
 * asked for. Each case goes through traceOf, and movesOf reads the number from the last of 900
 * ticks, long after the scripted keys, so that walks, falls and undos have finished.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "sim/traced_run.h"
#include "support/case_name.h"
#include "support/stage_rows.h"

namespace {

struct MovesCase {
    const char* name;
    std::vector<std::string> layers;
    std::string script;  // after the ball has come to rest on the start
    int moves;           // counted at the end
};

void PrintTo(const MovesCase& c, std::ostream* os) { *os << c.name; }

// A missing count fails the test and gives -1, which no case expects.
int movesOf(const std::string& line)
{
    std::smatch found;
    EXPECT_TRUE(std::regex_search(line, found, std::regex(R"("moves":(\d+))"))) << line;
    return found.empty() ? -1 : std::stoi(found[1]);
}

class MovesCounted : public testing::TestWithParam<MovesCase> {};

// In the starting view a walks toward +x, one cell in about 14 ticks.
TEST_P(MovesCounted, OneACellWalkedAJumpOrAPushAndBackWithUndo)
{
    const MovesCase& c = GetParam();
    const std::vector<std::string> lines = traceOf({stageRows(c.layers)}, c.script, 900, true);
    EXPECT_EQ(movesOf(lines.back()), c.moves);
}

// ThreeCellsInOneHold holds a for 40 ticks; at about 14 ticks a cell the third step has begun by
// then and is finished. In UndoTakesTheLastWalkOff the second hold lasts 30 ticks and also covers
// three cells, yet a single undo takes all of them off and leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Sim, MovesCounted,
    testing::Values(
        MovesCase{"Nothing", {"...", "###"}, "", 0}, MovesCase{"OneCell", {"...", "###"}, "100 down a\n104 up a\n", 1},
        MovesCase{"ThreeCellsInOneHold", {".....", "#####"}, "100 down a\n140 up a\n", 3},
        MovesCase{"TwoWalks", {".....", "#####"}, "100 down a\n104 up a\n200 down a\n204 up a\n", 2},
        MovesCase{"KnockWithoutMoving", {".r..", "####"}, "100 down a\n104 up a\n", 1},
        MovesCase{"Push", {".g..", "####"}, "100 down a\n110 up a\n", 1},
        MovesCase{"Jump", {"...", "###"}, "90 down x\n90 up x\n101 down a\n102 up a\n", 1},
        MovesCase{"UndoTakesTheLastWalkOff",
                  {".....", "#####"},
                  "100 down a\n104 up a\n200 down a\n230 up a\n400 down u\n400 up u\n",
                  1},
        MovesCase{"RestartStartsAgain", {"...", "###"}, "100 down a\n104 up a\n200 down r\n200 up r\n", 0},
        MovesCase{
            "UndoOfARestart", {"...", "###"}, "100 down a\n104 up a\n200 down r\n200 up r\n400 down u\n400 up u\n", 1},
        MovesCase{"FallOutStartsAgain", {"...", "##."}, "100 down a\n104 up a\n200 down a\n204 up a\n", 0}),
    caseName);

// Without the flag the lines carry no count, so traces stay as they were.
TEST(SimMoves, OnlyWhenAskedFor)
{
    // The flag argument is left at its default here, unlike in the cases above.
    const std::vector<std::string> lines = traceOf({stageRows({"...", "###"})}, "100 down a\n104 up a\n", 200);
    for (const std::string& line : lines) {
        ASSERT_EQ(line.find("\"moves\""), std::string::npos) << line;
    }
}

}  // namespace
