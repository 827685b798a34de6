/*
 * Starts the built tumbix-sim binary through the shell and checks its exit status, its JSON lines
 * on stdout, its stderr and the settings file it leaves in SYS/sys. The fixture lays out a small
 * game folder and a separate working folder; run() quotes a command line, redirects both streams
 * into capture files and reads them back, and trace() does the same with a script and tracing on.
 * Tests then pick single values out of a line with member(). A trace holds one line for each tick
 * and then the final line, so tick n is at index n - 1.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sim_arguments.h"
#include "support/case_name.h"
#include "support/shell_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A 1x1x1 screen, used for the title and the ending.
const std::vector<int> kScreen{1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
// Two cells on a floor: the ball starts over (0,0), the goal is at (1,0).
const std::vector<int> kFloorStage{2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1};
// Three cells on a floor, the goal at (2,0): told apart from the one above
// by its goal point.
const std::vector<int> kWideStage{3, 1, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 1};

// Compared byte for byte with the trace, which works because the JSON output leaves UTF-8 text
// unescaped.
const char* const kCannotOpenFile = "ファイルを開けませんでした。";

// A newline at the end of the text adds no empty line, so "a\nb\n" gives two lines and empty text
// gives none. Line counts in the tests rely on this.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The JSON text of one top-level member of a line: "Stage" with its quotes,
// [0,0,0.5], 12.
std::string member(const std::string& line, const std::string& key)
{
    // The closing quote and colon belong to the search text, so "goal" does not stop at
    // "goalTimer". The first match in the line wins, whether or not it is at the top level.
    const std::string opening = "\"" + key + "\":";
    const size_t at = line.find(opening);
    // The placeholder is not valid JSON, so a test can assert that a member is absent without
    // mistaking it for a value.
    if (at == std::string::npos) {
        return "<no " + key + ">";
    }
    const size_t from = at + opening.size();
    // Counts the brackets opened since the value began. In [0,0,0.5],"x" the inner commas are at
    // depth 1 and are passed over; the closing bracket brings the depth back to 0, and the next
    // comma ends the value.
    int depth = 0;
    bool inString = false;
    size_t end = from;
    for (; end < line.size(); ++end) {
        const char c = line[end];
        if (inString) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // string. The line below tests c, still the backslash, and stays inside the string.
            end += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}' || c == ',') && depth == 0) {
            // Here end is on the delimiter itself, which the substr below leaves out.
            break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return line.substr(from, end - from);
}

// The status is -1 when the shell did not exit normally, which no expected status matches. The
// lines are out split up, kept beside it so that failures can still print the whole text.
struct SimResult {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::string> lines;
};

// The runner as a user starts it, in a working folder apart from the game
// folder. The argument "GAME" stands for the game folder's path.
class SimCommand : public testing::Test {
protected:
    // wide.dat is put in the working folder only. A test that opens it by a relative path
    // therefore learns which folder the path was resolved against.
    SimCommand()
    {
        game_.write("SYS/tit", kScreen);
        game_.write("SYS/tha", kScreen);
        game_.write("STAGE/a.dat", kFloorStage);
        work_.write("wide.dat", kWideStage);
    }

    // Waits for the runner to end and then reads both captures. Each run overwrites the capture
    // files of the one before, so their text is copied into the result at once.
    SimResult run(const std::vector<std::string>& args, const fs::path& from) const
    {
        const fs::path out = capture_.path() / "out";
        const fs::path err = capture_.path() / "err";
        const int raw = std::system(commandLine(args, from, out, err).c_str());
        // std::system returns a wait status, not an exit code; the macros take the code out of it.
        SimResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err), {}};
        result.lines = linesOf(result.out);
        return result;
    }

    // Starts outside the game folder, so the runner finds the game through --root alone.
    SimResult run(const std::vector<std::string>& args) const { return run(args, work_.path()); }

    // A run in the game folder with this script and the trace on.
    SimResult trace(const std::string& script, int ticks) const
    {
        // Each call replaces the script of the one before. The relative name given to --script
        // works because run() starts in the working folder.
        work_.write("script.txt", script);
        return run({"--root", "GAME", "--script", "script.txt", "--ticks", std::to_string(ticks), "--trace"});
    }

    // The redirections belong to the runner, not to cd, so they are opened after the folder
    // change: out, err and the binary's path must be absolute, or they would be looked up under
    // from. When cd fails, && keeps the runner from starting in the wrong folder.
    std::string commandLine(const std::vector<std::string>& args, const fs::path& from, const fs::path& out,
                            const fs::path& err) const
    {
        std::string command = "cd " + shellQuoted(from) + " && " + shellQuoted(TUMBIX_SIM_BINARY);
        for (const std::string& arg : args) {
            command += " " + shellQuoted(arg == "GAME" ? game_.path().string() : arg);
        }
        return command + " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
    }

    // GoogleTest builds a new fixture for each test, so settings saved by one run are met only by
    // later runs in the same test.
    TempFolder game_;
    TempFolder work_;
    TempFolder capture_;
};

// The message leaves out the "tumbix-sim: " prefix and the newline, which the test adds.
struct Refusal {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would dump the struct's raw bytes.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because SimCommand already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class SimRefuses : public SimCommand, public testing::WithParamInterface<Refusal> {};

// Refused with one line and status 2, before the game has started: no
// output and no settings written.
TEST_P(SimRefuses, WithOneLineBeforeAnythingRuns)
{
    work_.write("bad.txt", "1 down enter\n2 down\n");
    work_.write("plain", "");
    // Nobody writes to this pipe. A blocking open for reading would wait forever, so the runner
    // has to look at the file type before it opens the script.
    ASSERT_EQ(::mkfifo((work_.path() / "pipe").c_str(), 0600), 0);
    work_.write("huge.txt", "");
    // 64u << 20 is 67108864 bytes, so the file is one byte over the limit. resize_file sets the
    // length without the test writing that much data.
    fs::resize_file(work_.path() / "huge.txt", (64u << 20) + 1);
    const SimResult r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tumbix-sim: " + GetParam().message + "\n");
    EXPECT_EQ(r.out, "");
    // Even a run of one tick creates this file, so its absence shows that the game was never
    // started.
    EXPECT_FALSE(fs::exists(game_.path() / "SYS/sys"));
}

// Ends the messages about the form of the command line. Messages about a bad tick count, folder or
// script do not carry it.
const std::string kUsage = std::string("; ") + kSimUsage;

// An empty value is reported like a missing one. The overflowing count has twenty digits, beyond
// what 64 bits can hold, and must be refused with the same words as -1 and 1e3, not wrapped or cut
// short.
INSTANTIATE_TEST_SUITE_P(
    SimCommand, SimRefuses,
    testing::Values(
        Refusal{"UnknownOption", {"--root", "GAME", "--fast"}, "unknown argument '--fast'" + kUsage},
        Refusal{"PositionalArgument", {"--root", "GAME", "stage.dat"}, "unknown argument 'stage.dat'" + kUsage},
        Refusal{"ValueMissing", {"--root", "GAME", "--ticks"}, "--ticks needs a value" + kUsage},
        Refusal{"ValueEmpty", {"--root", "", "--trace"}, "--root needs a value" + kUsage},
        Refusal{"FlagTwice", {"--root", "GAME", "--trace", "--trace"}, "--trace is given twice" + kUsage},
        Refusal{"ValueTwice", {"--root", "GAME", "--ticks", "5", "--ticks", "6"}, "--ticks is given twice" + kUsage},
        Refusal{"NegativeTicks",
                {"--root", "GAME", "--ticks", "-1"},
                "'-1' is not a number of ticks for --ticks (a whole number from 0)"},
        Refusal{"TicksInExponentForm",
                {"--root", "GAME", "--ticks", "1e3"},
                "'1e3' is not a number of ticks for --ticks (a whole number from 0)"},
        Refusal{"TicksOverflowing",
                {"--root", "GAME", "--ticks", "99999999999999999999"},
                "'99999999999999999999' is not a number of ticks for --ticks (a whole number from 0)"},
        Refusal{"MissingRoot", {"--root", "nowhere"}, "no game folder nowhere"},
        Refusal{"RootIsAFile", {"--root", "plain"}, "no game folder plain"},
        Refusal{"MissingScript",
                {"--root", "GAME", "--script", "none.txt"},
                "cannot read script none.txt: No such file or directory"},
        Refusal{"ScriptIsAFolder", {"--root", "GAME", "--script", "."}, "cannot read script .: Is a directory"},
        Refusal{"ScriptIsAPipe", {"--root", "GAME", "--script", "pipe"}, "cannot read script pipe: not a regular file"},
        Refusal{"ScriptIsADevice",
                {"--root", "GAME", "--script", "/dev/zero"},
                "cannot read script /dev/zero: not a regular file"},
        Refusal{"ScriptTooLarge",
                {"--root", "GAME", "--script", "huge.txt"},
                "script huge.txt is over 64 MiB, too large to be a script"},
        Refusal{"MalformedScript",
                {"--root", "GAME", "--script", "bad.txt"},
                "bad.txt:2: expected a key (one printable character, enter, space, backspace, tab or escape)"}),
    caseName);

// ticks has the expected "tick" of each output line, so its size is also the expected number of
// lines. args come after the --root and --script that the test supplies.
struct FinalLine {
    const char* name;
    std::vector<std::string> args;
    std::string script;  // written to script.txt
    std::vector<std::string> ticks;
};

void PrintTo(const FinalLine& c, std::ostream* os) { *os << c.name; }

class SimPrints : public SimCommand, public testing::WithParamInterface<FinalLine> {};

// Every run ends with the final line, after the trace if there is one; the
// tick count defaults to 1000 past the script's last event.
TEST_P(SimPrints, TheFinalLineLast)
{
    work_.write("script.txt", GetParam().script);
    std::vector<std::string> args{"--root", "GAME", "--script", "script.txt"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const SimResult r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.lines.size(), GetParam().ticks.size()) << r.out;
    for (size_t i = 0; i < r.lines.size(); ++i) {
        EXPECT_EQ(member(r.lines[i], "tick"), GetParam().ticks[i]);
        // The trace lines must lack the member altogether; "final":false would fail here.
        EXPECT_EQ(member(r.lines[i], "final"), i + 1 == r.lines.size() ? "true" : "<no final>");
    }
}

// With --ticks 3 --trace the output is ticks 1, 2 and 3, then a final line that repeats 3. The
// default counts from the latest event, not the last one written: events at 7 and then 5 give 7 +
// 1000 = 1007. A script without events counts as ending at 0.
INSTANTIATE_TEST_SUITE_P(SimCommand, SimPrints,
                         testing::Values(FinalLine{"NoTicks", {"--ticks", "0"}, "", {"0"}},
                                         FinalLine{"NoTrace", {"--ticks", "3"}, "", {"3"}},
                                         FinalLine{"Trace", {"--ticks", "3", "--trace"}, "", {"1", "2", "3", "3"}},
                                         FinalLine{"EventsPastTheLastTick", {"--ticks", "2"}, "5 down enter\n", {"2"}},
                                         FinalLine{"DefaultWithoutEvents", {}, "# nothing\n", {"1000"}},
                                         FinalLine{"DefaultAfterTheLastEvent", {}, "7 down w\n5 up w\n", {"1007"}}),
                         caseName);

// Without --root the runner takes the folder it is started in as the game folder, and the settings
// file must turn up there.
TEST_F(SimCommand, RunsWithoutAScriptInTheCurrentFolder)
{
    const SimResult r = run({"--ticks", "1"}, game_.path());
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(member(r.lines[0], "state"), "\"Title\"");
    EXPECT_EQ(member(r.lines[0], "messages"), "[]");
    EXPECT_TRUE(fs::exists(game_.path() / "SYS/sys"));
}

// The events of a tick arrive just before it runs; each line has the sounds
// since the line before.
TEST_F(SimCommand, EnterOnTheTitleStartsTheFirstStageWithTheJumpSound)
{
    // The Goal sound on the first line comes from start-up. Enter arrives before tick 2 runs, so
    // the line at index 1 already shows the stage. Its goal cell (1,0,0) appears as [2,0,0]
    // because cell centres are two units apart.
    const SimResult r = trace("2 down enter\n", 3);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(member(r.lines[0], "state"), "\"Title\"");
    EXPECT_EQ(member(r.lines[0], "sounds"), "[\"Goal\"]");
    EXPECT_EQ(member(r.lines[1], "state"), "\"Stage\"");
    EXPECT_EQ(member(r.lines[1], "sounds"), "[\"Jump\"]");
    EXPECT_EQ(member(r.lines[1], "currentStage"), "1");
    EXPECT_EQ(member(r.lines[1], "goal"), "[2,0,0]");
    EXPECT_EQ(member(r.lines[2], "sounds"), "[]");
    EXPECT_EQ(member(r.lines[3], "sounds"), "[]");
}

TEST_F(SimCommand, KeysReachTheGame)
{
    // The key goes down before tick 50 and up before tick 51, so index 49 shows the ball moving
    // and index 50 must already show it stopped.
    const SimResult r = trace("1 down enter\n50 down d\n51 up d\n", 51);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 52u);
    EXPECT_EQ(member(r.lines[49], "moveDir"), "3");
    EXPECT_EQ(member(r.lines[49], "moving"), "1");
    EXPECT_EQ(member(r.lines[50], "moving"), "0");
}

TEST_F(SimCommand, SpecialKeysTurnTheView)
{
    // Sixteen presses make a quarter turn, so these eight make half of one, which is enough to
    // reach the neighbouring quadrant. All of them are applied before tick 2 runs.
    const std::string eightTimes = "2 special KEY\n2 special KEY\n2 special KEY\n2 special KEY\n"
                                   "2 special KEY\n2 special KEY\n2 special KEY\n2 special KEY\n";
    for (const auto& [key, quadrant] : {std::pair{"left", "4"}, std::pair{"right", "3"}}) {
        std::string script = "1 down enter\n" + eightTimes;
        // The loop ends because neither replacement contains KEY.
        for (size_t at = script.find("KEY"); at != std::string::npos; at = script.find("KEY")) {
            script.replace(at, 3, key);
        }
        const SimResult r = trace(script, 2);
        ASSERT_EQ(r.lines.size(), 3u) << r.err;
        EXPECT_EQ(member(r.lines[0], "viewQuadrant"), "1");
        EXPECT_EQ(member(r.lines[1], "viewQuadrant"), quadrant) << key;
    }
}

TEST_F(SimCommand, RestartPutsTheBallBackAtTheStart)
{
    // Index 0 is the tick that starts the stage and index 39 the tick of the restart, so both show
    // the ball after the same first step. The check at index 38 proves that it had moved in
    // between; otherwise the equal positions would mean nothing.
    const SimResult r = trace("1 down enter\n40 menu restart\n", 40);
    ASSERT_EQ(r.lines.size(), 41u) << r.err;
    EXPECT_NE(member(r.lines[38], "pos"), member(r.lines[0], "pos"));
    EXPECT_EQ(member(r.lines[39], "pos"), member(r.lines[0], "pos"));
    EXPECT_EQ(member(r.lines[39], "vel"), member(r.lines[0], "vel"));
}

// before and after list the bytes of SYS/sys, one int for each byte.
struct SettingsAtExit {
    const char* name;
    std::vector<int> before;  // no file when empty
    std::string script;
    std::vector<int> after;
};

void PrintTo(const SettingsAtExit& c, std::ostream* os) { *os << c.name; }

class SimWritesSettings : public SimCommand, public testing::WithParamInterface<SettingsAtExit> {};

TEST_P(SimWritesSettings, AtTheEndOfTheRun)
{
    if (!GetParam().before.empty()) {
        game_.write("SYS/sys", GetParam().before);
    }
    ASSERT_EQ(trace(GetParam().script, 1).status, 0);
    std::vector<int> after;
    for (const char byte : fileText(game_.path() / "SYS/sys")) {
        // char may be signed; without the cast a byte above 127 would come out negative and not
        // match.
        after.push_back(static_cast<unsigned char>(byte));
    }
    EXPECT_EQ(after, GetParam().after);
}

// Louder and softer move the first byte by five and clear the second, so they also turn the sound
// back on. Off sets the second byte and keeps the volume, here 20.
INSTANTIATE_TEST_SUITE_P(SimCommand, SimWritesSettings,
                         testing::Values(SettingsAtExit{"AbsentFile", {}, "", {8, 0, 1}},
                                         SettingsAtExit{"Louder", {20, 1, 1}, "1 menu sound louder\n", {25, 0, 1}},
                                         SettingsAtExit{"Softer", {20, 1, 1}, "1 menu sound softer\n", {15, 0, 1}},
                                         SettingsAtExit{"Off", {20, 0, 1}, "1 menu sound off\n", {20, 1, 1}}),
                         caseName);

// A run whose saves all fail must not look like a good one.
TEST_F(SimCommand, TheGamesWarningsGoToStderrAndTheLastLine)
{
    // Puts a folder that is not empty where the settings file belongs, so a save can neither open
    // it for writing nor rename a new file over it.
    fs::create_directories(game_.path() / "SYS/sys/in-the-way");
    const SimResult r = trace("1 menu sound louder\n", 2);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 3u) << r.err;
    // rfind with position 0 tests for a prefix. The reason after it comes from the system, so it
    // is not compared.
    EXPECT_EQ(r.err.rfind("tumbix-sim: warning: cannot save the settings: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    const std::string listed = member(r.lines[2], "warnings");
    EXPECT_EQ(listed.rfind("[\"cannot save the settings: ", 0), 0u) << listed;
    EXPECT_EQ(member(r.lines[1], "warnings"), "<no warnings>") << "only the last line lists them";
}

TEST_F(SimCommand, ARunWithoutWarningsListsNone)
{
    const SimResult r = trace("1 menu sound louder\n", 1);
    ASSERT_EQ(r.lines.size(), 2u) << r.err;
    EXPECT_EQ(r.err, "");
    // The member is left out, not written as an empty list.
    EXPECT_EQ(member(r.lines[1], "warnings"), "<no warnings>");
}

TEST_F(SimCommand, SoundOffLeavesTheSoundsOutOfTheTrace)
{
    // Enter still starts the stage on tick 2, so the empty list there means the Jump sound was
    // muted, not that nothing happened.
    const SimResult r = trace("1 menu sound off\n2 down enter\n", 2);
    ASSERT_EQ(r.lines.size(), 3u) << r.err;
    EXPECT_EQ(member(r.lines[0], "sounds"), "[\"Goal\"]");  // played at start-up, before the menu
    EXPECT_EQ(member(r.lines[1], "state"), "\"Stage\"");
    EXPECT_EQ(member(r.lines[1], "sounds"), "[]");
}

TEST_F(SimCommand, OpenAtStartUpIsTakenFromTheStartingFolder)
{
    // wide.dat is not in the game folder, so this passes only if --open is resolved against the
    // folder the runner started in. Its goal at cell (2,0,0) shows as [4,0,0].
    const SimResult r = run({"--root", "GAME", "--open", "wide.dat", "--ticks", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(member(r.lines[0], "state"), "\"OpenedStage\"");
    EXPECT_EQ(member(r.lines[0], "goal"), "[4,0,0]");
    EXPECT_EQ(member(r.lines[0], "messages"), "[]");
}

// The expected values are JSON text as member() returns it, with quotes and brackets. WORK in a
// script stands for the working folder, whose path is not known when the table is built.
struct MenuOpen {
    const char* name;
    std::string script;
    std::string state;
    std::string goal;
    std::string messages;
};

void PrintTo(const MenuOpen& c, std::ostream* os) { *os << c.name; }

class SimMenuOpen : public SimCommand, public testing::WithParamInterface<MenuOpen> {};

// A path in the script is taken as the dialog would give it: relative ones
// from the game folder, not from where the runner started.
TEST_P(SimMenuOpen, OpensWhatTheDialogWouldGive)
{
    std::string script = GetParam().script;
    const size_t at = script.find("WORK");
    if (at != std::string::npos) {
        script.replace(at, 4, work_.path().string());
    }
    const SimResult r = trace(script, 1);
    ASSERT_EQ(r.lines.size(), 2u) << r.err;
    EXPECT_EQ(member(r.lines[0], "state"), GetParam().state);
    EXPECT_EQ(member(r.lines[0], "goal"), GetParam().goal);
    EXPECT_EQ(member(r.lines[0], "messages"), GetParam().messages);
}

// NotInTheGameFolder names a file that does exist where the runner starts. It must still fail,
// with one message, and leave the title and the zero goal untouched.
INSTANTIATE_TEST_SUITE_P(SimCommand, SimMenuOpen,
                         testing::Values(MenuOpen{"RelativeToTheGameFolder", "1 menu open STAGE/a.dat\n",
                                                  "\"OpenedStage\"", "[2,0,0]", "[]"},
                                         MenuOpen{"Absolute", "1 menu open WORK/wide.dat\n", "\"OpenedStage\"",
                                                  "[4,0,0]", "[]"},
                                         MenuOpen{"NotInTheGameFolder", "1 menu open wide.dat\n", "\"Title\"",
                                                  "[0,0,0]", std::string("[\"") + kCannotOpenFile + "\"]"},
                                         MenuOpen{"Cancelled", "1 menu open-cancel\n", "\"Title\"", "[0,0,0]", "[]"}),
                         caseName);

TEST_F(SimCommand, CellsAreInTheTraceOnlyWhenAskedFor)
{
    work_.write("script.txt", "1 down enter\n");
    for (const bool cells : {false, true}) {
        std::vector<std::string> args{"--root", "GAME", "--script", "script.txt", "--ticks", "1", "--trace"};
        if (cells) {
            args.push_back("--cells");
        }
        const SimResult r = run(args);
        ASSERT_EQ(r.lines.size(), 2u) << r.err;
        // The final line lists the cells with or without the flag, so it serves as the reference
        // for the trace line of the same tick.
        const std::string floorCells = member(r.lines[1], "cells");
        EXPECT_EQ(member(r.lines[0], "cells"), cells ? floorCells : "<no cells>");
        // The goal cell and the two floor blocks.
        EXPECT_EQ(member(floorCells.substr(1), "index"), "1");
        EXPECT_NE(floorCells.find("{\"index\":2,"), std::string::npos);
        EXPECT_NE(floorCells.find("{\"index\":3,"), std::string::npos);
    }
}

// The settings file is an input too: each run starts from the same one.
TEST_F(SimCommand, TwoRunsGiveTheSameBytes)
{
    work_.write("script.txt", "1 down enter\n30 down x\n31 down d\n40 up d\n60 special left\n80 down w\n81 up w\n"
                              "150 menu restart\n200 menu open STAGE/a.dat\n250 menu sound off\n");
    const std::vector<std::string> args{"--root",  "GAME", "--script", "script.txt",
                                        "--ticks", "300",  "--trace",  "--cells"};
    game_.write("SYS/sys", std::vector<int>{8, 0, 1});
    const SimResult first = run(args);
    const std::string firstSettings = fileText(game_.path() / "SYS/sys");
    // The script turns the sound off and the first run saves that. Without this reset the second
    // run would start muted and its trace would lack sounds.
    game_.write("SYS/sys", std::vector<int>{8, 0, 1});
    const SimResult second = run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.lines.size(), 301u);
    // A plain comparison keeps a failure from printing two traces of 301 lines each.
    EXPECT_TRUE(first.out == second.out);
    EXPECT_EQ(fileText(game_.path() / "SYS/sys"), firstSettings);
}

TEST_F(SimCommand, AnOutputThatCannotBeWrittenFails)
{
    // Every write to /dev/full fails for lack of space. The command is built here because run()
    // always sends stdout to a capture file. The expected status is 1, apart from the 2 of a
    // refused command line.
    const std::string command = "cd " + shellQuoted(game_.path()) + " && " + shellQuoted(TUMBIX_SIM_BINARY) +
                                " --ticks 0 >/dev/full 2>" + shellQuoted(capture_.path() / "err");
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    EXPECT_EQ(fileText(capture_.path() / "err"), "tumbix-sim: cannot write the output\n");
}

}  // namespace
