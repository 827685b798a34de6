#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "sim/traced_run.h"
#include "support/stage_rows.h"

namespace {

// The floor turns a corner: a (+x in the first view), then on along +y to
// the goal in the far corner.
const std::vector<int> kCorner = stageRows({"...|...|...", "##.|.#.|.##"}, {0, 0, 0}, {{2, 2, 0}});
// The goal one walk away.
const std::vector<int> kGoalNextDoor = stageRows({"...", "###"}, {0, 0, 0}, {{1, 0, 0}});
// Two pillars too far apart to jump: every move falls out of the world.
const std::vector<int> kPillars = stageRows({"......", "#....#"}, {0, 0, 0}, {{5, 0, 0}});

// The hint a trace line shows; empty when it shows none.
std::string hintOf(const std::vector<std::string>& lines, int64_t tick)
{
    static const std::regex kHint(R"re("hint":"([^"]*)")re");
    std::smatch found;
    const std::string& line = lines.at(static_cast<size_t>(tick - 1));
    return std::regex_search(line, found, kHint) ? found[1].str() : "";
}

std::string withoutHint(const std::string& line)
{
    static const std::regex kHint(R"re(,"hint":"[^"]*")re");
    return std::regex_replace(line, kHint, "");
}

struct HintCase {
    const char* name;
    std::vector<int> stage;
    std::string script;  // the ball is at rest on the start from tick 100
    int64_t tick;
    std::string hint;
};

TEST(SimHint, AnswersInTheTraceOfTheTickAskedIn)
{
    // A quarter turn: the camera looks along -x, and +x is toward the viewer.
    std::string quarterTurn;
    for (int i = 0; i < 16; ++i) {
        quarterTurn += "120 special left\n";
    }
    const HintCase cases[] = {
        {"at rest: answered at once", kCorner, "150 down h\n150 up h\n", 150, "hint: a"},
        {"in the present view", kCorner, quarterTurn + "150 down h\n", 150, "hint: s"},
        {"jump mode names the jump", kCorner, "120 down x\n150 down a\n154 up a\n300 down h\n", 300, "hint: x, then w"},
        {"while moving: searching", kCorner, "150 down a\n154 up a\n152 down h\n", 152, "hint: searching..."},
        {"then answered at rest", kCorner, "150 down a\n154 up a\n152 down h\n", 300, "hint: w"},
        {"shown for four seconds", kCorner, "150 down h\n", 548, "hint: a"},
        {"then gone", kCorner, "150 down h\n", 549, ""},
        {"a walk ends it", kCorner, "150 down h\n200 down a\n", 200, ""},
        {"asked on the way to the goal", kGoalNextDoor, "150 down a\n154 up a\n152 down h\n", 160, "hint: searching..."},
        {"the goal ends it", kGoalNextDoor, "150 down a\n154 up a\n152 down h\n", 250, ""},
        {"no way", kPillars, "150 down h\n", 150, "no way from here: undo or restart"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hintOf(traceOf({c.stage}, c.script, c.tick), c.tick), c.hint);
    }
}

// The search runs on a copy: the game asked plays on exactly as without.
TEST(SimHint, AskingChangesNothingElse)
{
    const std::string moves = "150 down a\n154 up a\n300 down x\n300 up x\n301 down w\n305 up w\n";
    const std::vector<std::string> plain = traceOf({kCorner}, moves, 500);
    const std::vector<std::string> asked =
        traceOf({kCorner}, moves + "149 down h\n149 up h\n152 down h\n250 down h\n400 down h\n", 500);

    ASSERT_EQ(asked.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(withoutHint(asked[i]), plain[i]) << "tick " << i + 1;
    }
}

}  // namespace
