#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pad_input.h"
#include "sim/traced_run.h"
#include "support/case_name.h"
#include "support/stage_rows.h"

namespace {

struct PadCase {
    const char* name;
    std::string button;  // the script's word for it
    std::string keys;    // what the keyboard presses for the same, from tick 200
    bool changesPlay;
    int64_t letGo = 201;
};

// Sixteen steps of the camera turn the view a quarter, which the trace shows.
std::string sixteen(const std::string& key)
{
    std::string steps;
    for (int i = 0; i < 16; ++i) {
        steps += "200 special " + key + "\n";
    }
    return steps;
}

// The lines from tick 250 on, when a held button has long been let go; none
// for a run paused since (a paused tick prints no line).
std::vector<std::string> settled(const std::vector<std::string>& lines)
{
    return lines.size() < 250 ? std::vector<std::string>{} : std::vector<std::string>{lines.begin() + 249, lines.end()};
}

void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }

class PadButtonIsItsKey : public testing::TestWithParam<PadCase> {};

// A walk comes first, so that an undo or a restart has something to take
// back; then the button is pressed and let go, and the game goes on, a walk
// among it, exactly as after the keyboard's keys.
TEST_P(PadButtonIsItsKey, PlaysAsTheKeyboardDoes)
{
    const PadCase& c = GetParam();
    const std::vector<std::vector<int>> stage = {stageRows({"....|....", "####|####"})};
    const std::string before = "100 down a\n104 up a\n";
    const std::string after = "300 down d\n304 up d\n";
    const std::string pressed =
        "200 pad down " + c.button + "\n" + std::to_string(c.letGo) + " pad up " + c.button + "\n";

    const std::vector<std::string> byPad = settled(traceOf(stage, before + pressed + after, 500));

    EXPECT_EQ(byPad, settled(traceOf(stage, before + c.keys + after, 500)));
    EXPECT_EQ(byPad != settled(traceOf(stage, before + after, 500)), c.changesPlay);
}

INSTANTIATE_TEST_SUITE_P(
    Sim, PadButtonIsItsKey,
    testing::Values(PadCase{"AIsJumpMode", "a", "200 down x\n201 up x\n", true},
                    PadCase{"BUndoes", "b", "200 down u\n201 up u\n", true},
                    PadCase{"XAsksForAHint", "x", "200 down h\n201 up h\n", true},
                    PadCase{"YUndoes", "y", "200 down u\n201 up u\n", true},
                    PadCase{"BackRestarts", "back", "200 down r\n201 up r\n", true},
                    PadCase{"StartPauses", "start", "200 down p\n201 up p\n", true},
                    // Held for sixteen repeats.
                    PadCase{"LeftShoulderTurnsLeft", "lb", sixteen("left"), true, 200 + 15 * kPadRepeatTicks + 1},
                    PadCase{"RightShoulderTurnsRight", "rb", sixteen("right"), true, 200 + 15 * kPadRepeatTicks + 1},
                    PadCase{"UpIsW", "up", "200 down w\n201 up w\n", true},
                    PadCase{"DownIsS", "down", "200 down s\n201 up s\n", true},
                    PadCase{"LeftIsA", "left", "200 down a\n201 up a\n", true},
                    PadCase{"RightIsD", "right", "200 down d\n201 up d\n", true}),
    caseName);

}  // namespace
