/*
 * Checks how a command line turns into either run options or one error message. A table of refused
 * command lines goes through a single parameterised test, which writes real script files to a
 * temporary folder, puts their paths into the arguments and compares the whole message. The plain
 * tests after it take accepted command lines and look at which options were set and whether the
 * run counts as scripted.
 */
#include "script/play_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Refusal {
    const char* name;
    std::vector<std::string> args;  // "SCRIPT" and "BAD" stand for the fixture's scripts
    std::string error;
};

class PlayOptionsRefusal : public ::testing::TestWithParam<Refusal> {};

// Works on its own copy of the arguments, so the table's row keeps its placeholders. An argument
// must equal a placeholder as a whole to be replaced: "BAD" becomes the folder's path with
// "BAD.sim" in it, while "--play" passes through unchanged.
std::vector<std::string> placed(std::vector<std::string> args, const TempFolder& folder)
{
    for (std::string& arg : args) {
        if (arg == "SCRIPT" || arg == "BAD") {
            arg = (folder.path() / (arg + ".sim")).string();
        }
    }
    return args;
}

TEST_P(PlayOptionsRefusal, SaysWhatIsWrong)
{
    TempFolder folder;
    folder.write("SCRIPT.sim", "1 down x\n");
    folder.write("BAD.sim", "1 down x\n2 hop\n");
    const PlayOptionsRead read = readPlayOptions(placed(GetParam().args, folder));
    ASSERT_TRUE(read.error);
    std::string expected = GetParam().error;
    // The message names the script by its full path, which depends on the folder, so the table
    // writes just "BAD" and the path is put in here. The ".sim:2:" that follows is the table's own
    // text. Messages without "BAD" are compared as they stand.
    if (const size_t at = expected.find("BAD"); at != std::string::npos) {
        expected.replace(at, 3, (folder.path() / "BAD").string());
    }
    EXPECT_EQ(*read.error, expected);
}

// Ends the messages for an unknown, valueless or repeated argument. The rows on ticks, screenshots
// and scripts expect their message without it.
const std::string kUsage = std::string("; ") + kGameUsage;

// The tick rows stand just outside both ends of the range, 0 below 1 and 2147483648 above
// 2147483647, and "4x" shows that leading digits are not enough.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayOptionsRefusal,
    ::testing::Values(Refusal{"Unknown", {"--fly"}, "unknown argument '--fly'" + kUsage},
                      Refusal{"ValueMissing", {"--open"}, "--open needs a value" + kUsage},
                      Refusal{"GivenTwice", {"--play", "SCRIPT", "--play", "SCRIPT"}, "--play is given twice" + kUsage},
                      Refusal{"ScreenshotWithoutTick", {"--screenshot", "out.png"}, "--screenshot needs --at TICK"},
                      Refusal{"TickWithoutScreenshot", {"--at", "40"}, "--at needs --screenshot OUT.png"},
                      Refusal{"TickZero",
                              {"--screenshot", "out.png", "--at", "0"},
                              "'0' is not a tick for --at (a whole number from 1 to 2147483647)"},
                      Refusal{"TickNotANumber",
                              {"--screenshot", "out.png", "--at", "4x"},
                              "'4x' is not a tick for --at (a whole number from 1 to 2147483647)"},
                      Refusal{"TickTooLarge",
                              {"--screenshot", "out.png", "--at", "2147483648"},
                              "'2147483648' is not a tick for --at (a whole number from 1 to 2147483647)"},
                      Refusal{"ScriptMissing",
                              {"--play", "/nonexistent/s.sim"},
                              "cannot read script /nonexistent/s.sim: No such file or directory"},
                      Refusal{"ScriptMalformed",
                              {"--play", "BAD"},
                              "BAD.sim:2: 'hop' is not an event (down, up, special, menu or pad)"}),
    caseName);

TEST(PlayOptions, NoArgumentsIsTheGameAsEver)
{
    const PlayOptionsRead read = readPlayOptions({});
    EXPECT_FALSE(read.error);
    EXPECT_FALSE(read.options.scripted());
    EXPECT_FALSE(read.options.openFile);
}

TEST(PlayOptions, OpeningAloneLeavesTheRunToThePlayer)
{
    const PlayOptionsRead read = readPlayOptions({"--open", "stage.dat"});
    ASSERT_FALSE(read.error);
    EXPECT_FALSE(read.options.scripted());
    // Absolute, so that it names the same file from the game's folder.
    EXPECT_EQ(read.options.openFile, (fs::current_path() / "stage.dat").string());
}

TEST(PlayOptions, AScreenshotAloneIsAScriptedRunWithoutEvents)
{
    // The table above gives --at after --screenshot; here it comes first, so the pair has to be
    // accepted in either order.
    const PlayOptionsRead read = readPlayOptions({"--at", "40", "--screenshot", "out.png"});
    ASSERT_FALSE(read.error);
    EXPECT_TRUE(read.options.scripted());
    EXPECT_FALSE(read.options.script);
    EXPECT_EQ(read.options.screenshot, (ScreenshotOrder{"out.png", 40}));
}

TEST(PlayOptions, PlayReadsTheScriptsEventsInDeliveryOrder)
{
    TempFolder folder;
    folder.write("s.sim", "# walk, then jump mode\n30 down w\n2 down x\n30 up w\n");
    const PlayOptionsRead read = readPlayOptions({"--play", (folder.path() / "s.sim").string()});
    ASSERT_FALSE(read.error);
    ASSERT_TRUE(read.options.script);
    std::vector<int64_t> ticks;
    for (const SimEvent& event : *read.options.script) {
        ticks.push_back(event.tick);
    }
    // The file lists the ticks 30, 2, 30, and they have to come back sorted.
    EXPECT_EQ(ticks, (std::vector<int64_t>{2, 30, 30}));
    // Events of the same tick keep the file's order: "30 down w" stands before "30 up w", so the
    // event at index 1 is the key going down. A sort that swapped equal ticks would release the
    // key before pressing it.
    EXPECT_EQ(read.options.script->at(1).kind, SimEventKind::KeyDown);
    EXPECT_TRUE(read.options.scripted());
}

}  // namespace
