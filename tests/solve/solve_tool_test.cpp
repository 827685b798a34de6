/*
 * Drives the stage solver through runSolveTool, as a command line would, with stages written to a
 * temporary folder and both output streams caught as text. The tests look for single pieces of the
 * report or of an error message, so other figures can change freely, and they check the exit
 * status for solved, unsolved, capped and failed runs. The progress ticker and the move parser are
 * tested directly, without a search.
 */
#include "solve/solve_tool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "solve/progress_ticker.h"
#include "solve/solve_arguments.h"
#include "support/temp_folder.h"

namespace {

// A corridor along y with the goal three cells on, in the text form.
constexpr const char* kCorridor = "size 1 4 2\nlayer 0\nS\n.\n.\n*\nlayer 1\n#\n#\n#\n#\n";
// The goal behind a wall two blocks high: no move gets there.
constexpr const char* kWalled = "size 1 3 3\nlayer 0\nS\n#\n*\nlayer 1\n.\n#\n.\nlayer 2\n#\n#\n#\n";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// GoogleTest builds a new fixture for each test, so each has its own folder, which lasts until the
// test ends and keeps the returned paths usable.
class SolveToolTest : public testing::Test {
protected:
    std::string stage(const std::string& name, const std::string& text)
    {
        folder_.write(name, text);
        return (folder_.path() / name).string();
    }

    ToolRun run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runSolveTool(args, out, err);
        return {status, out.str(), err.str()};
    }

private:
    TempFolder folder_;
};

TEST_F(SolveToolTest, ReportsTheFiguresAsJson)
{
    const ToolRun r = run({"--json", stage("corridor.txt", kCorridor)});
    EXPECT_EQ(r.status, kSolveSolved);
    for (const char* member : {"\"solved\":true", "\"moves\":[\"w\",\"w\",\"w\"]", "\"reachable\":", "\"dead\":0",
                               "\"noRest\":0", "\"capped\":false", "\"forwardOnly\":true", "\"alive\":",
                               "\"losingShare\":0.0000", "\"stuck\":0", "\"stuckDepth\":null", "\"shortestPaths\":1",
                               "\"difficulty\":", "\"script\":\"1 down enter\\u000a1 up enter\\u000a"}) {
        EXPECT_NE(r.out.find(member), std::string::npos) << member << " in " << r.out;
    }
}

TEST_F(SolveToolTest, ExitStatusIsTheWorstOfItsStages)
{
    const std::string corridor = stage("corridor.txt", kCorridor);
    const std::string walled = stage("walled.txt", kWalled);
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Mixed lists show the ranking: one unsolved stage outweighs a solved one, and so does a
    // missing file. Of the played moves, "w w" stops one cell short of the goal three cells on, so
    // it counts as unsolved.
    const std::vector<Case> cases = {
        {{corridor}, kSolveSolved},
        {{corridor, walled}, kSolveUnsolved},
        {{"--max-states", "1", corridor}, kSolveCapped},
        {{corridor, (std::filesystem::path(corridor).parent_path() / "missing.txt").string()}, kSolveFailed},
        {{"--play", "w w w", corridor}, kSolveSolved},
        {{"--play", "w w", corridor}, kSolveUnsolved},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args).status, c.status) << testing::PrintToString(c.args);
    }
}

TEST_F(SolveToolTest, SaysWhenTheStateCapStopsTheSearch)
{
    const ToolRun r = run({"--max-states", "1", stage("corridor.txt", kCorridor)});
    EXPECT_NE(r.err.find("stopped after more than 1 states of rest"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("no solution found before the state cap"), std::string::npos) << r.out;
    const ToolRun json = run({"--json", "--max-states", "1", stage("corridor.txt", kCorridor)});
    // With the search cut off, these figures stay in the JSON as null, so a reader can tell an
    // unknown from a zero.
    for (const char* member : {"\"alive\":null", "\"shortestPaths\":null", "\"difficulty\":null"}) {
        EXPECT_NE(json.out.find(member), std::string::npos) << member << " in " << json.out;
    }
}

// The search's games alone hold more than a megabyte.
TEST_F(SolveToolTest, SaysWhenTheMemoryCapStopsTheSearch)
{
    const ToolRun r = run({"--max-mb", "1", stage("corridor.txt", kCorridor)});
    EXPECT_EQ(r.status, kSolveCapped);
    EXPECT_NE(r.err.find("corridor.txt: stopped at 1 MB (--max-mb); the figures are incomplete"), std::string::npos)
        << r.err;
}

// Text written on one thread and read on another.
class SharedText : public std::streambuf {
public:
    std::string text()
    {
        const std::lock_guard lock(mutex_);
        // The copy is made while the lock is held, so the caller can search it while the other
        // thread goes on writing.
        return text_;
    }

protected:
    // No buffer is ever set, so the stream hands over its characters one by one through here, each
    // under its own lock. A reader may therefore see half a line and has to wait for the line
    // break.
    int overflow(int c) override
    {
        const std::lock_guard lock(mutex_);
        text_ += static_cast<char>(c);
        return c;
    }

private:
    std::mutex mutex_;
    std::string text_;
};

TEST(ProgressTicker, WritesHowFarTheSearchHasComeOnATimer)
{
    SharedText shared;
    std::ostream err(&shared);
    SurveyProgress progress;
    progress.states = 12000;
    progress.depth = 14;
    {
        // The inner block destroys the ticker before the text is taken for the comparison. The
        // progress figures are set before it starts.
        const ProgressTicker ticker(err, "stage.txt: search", progress, std::chrono::milliseconds(1));
        // Gives up after 10000 sleeps of at least a millisecond, so a silent ticker fails the test
        // instead of hanging it.
        for (int waits = 0; waits < 10000 && shared.text().find('\n') == std::string::npos; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const std::string text = shared.text();
    // Only the first line counts, as the ticker may have written several by now. With no line
    // break, npos + 1 wraps to 0 and the empty text fails the comparison.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "tumbix-solve: stage.txt: search: 12000 states of rest, 14 moves deep\n");
}

TEST_F(SolveToolTest, NamesTheMechanicsAStageNeeds)
{
    // Layer 0 is the top. The start cell has its floor in layer 2 but the cells after it have
    // theirs in layer 1, so the way to the goal climbs one block, which takes a jump.
    const ToolRun r = run({"--json", "--needs",
                           stage("step.txt", "size 1 3 3\nlayer 0\nS\n.\n*\nlayer 1\n.\n#\n#\n"
                                             "layer 2\n#\n#\n#\n")});
    EXPECT_NE(r.out.find("\"needs\":[\"jump\"]"), std::string::npos) << r.out;
    const ToolRun without = run({"--json", "--without", "jump",
                                 stage("step2.txt", "size 1 3 3\nlayer 0\nS\n.\n*\n"
                                                    "layer 1\n.\n#\n#\nlayer 2\n#\n#\n#\n")});
    EXPECT_EQ(without.status, kSolveUnsolved);
    EXPECT_NE(without.out.find("\"without\":[\"jump\"]"), std::string::npos) << without.out;
}

TEST_F(SolveToolTest, RefusesBadInputWithOneLine)
{
    const std::string corridor = stage("corridor.txt", kCorridor);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, "no stage file"},
        {{"--without", "wings", corridor}, "unknown mechanic 'wings'"},
        {{"--without"}, "--without needs a value"},
        {{"--max-states", "0", corridor}, "--max-states needs a whole number above 0"},
        {{"--threads", "x", corridor}, "--threads needs a whole number above 0"},
        {{"--max-seconds", "0", corridor}, "--max-seconds needs a whole number above 0"},
        {{"--max-mb", "-3", corridor}, "--max-mb needs a whole number above 0"},
        {{"--play", "w q", corridor}, "--play needs moves"},
        {{"--fast", corridor}, "unknown option '--fast'"},
        {{stage("bad.txt", "size 1 1\n")}, "bad.txt:1:"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, kSolveFailed) << c.message;
        // A search for part of the text is enough here, since messages about a stage file can
        // carry its temporary path.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// A stage the game will not load is refused with the loader's reason, so
// that its maker knows what to mend.
TEST_F(SolveToolTest, SaysWhyTheGameRefusesAStage)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // The lengths are given because the bytes contain zeros: built from the bare literal, the
    // first string would end after 3 bytes and lose its start and goal. Its goal has x = 5 in a
    // grid 3 wide.
    const Case cases[] = {
        {"goal outside", std::string("\x03\x01\x01\x00\x00\x00\x05\x00\x00", 9), "goal 5,0,0 is outside the 3x1x1 grid"},
        {"a dimension of 0", std::string("\x03\x00\x01", 3), "a dimension is 0 (3x0x1)"},
        {"too short", std::string("\x03\x01", 2), "dimensions missing: the file has only 2 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run({stage("refused.dat", c.bytes)});
        EXPECT_EQ(r.status, kSolveFailed);
        // The refusal is part of the stage's report and goes to the normal output, unlike the
        // argument errors, which go to the error stream.
        EXPECT_NE(r.out.find("cannot be searched: the game refuses the stage: " + c.reason), std::string::npos)
            << r.out;
    }
}

TEST(ParseMoves, ReadsTheSolversMoveNames)
{
    // A comma with a blank and a double blank each separate two moves without adding an empty one,
    // so three come out.
    const auto moves = parseMoves("w, jd  a");
    ASSERT_TRUE(moves.has_value());
    ASSERT_EQ(moves->size(), 3u);
    EXPECT_EQ(moveName((*moves)[1]), "jd");
    // One unknown name refuses the whole list, even after a valid move.
    EXPECT_FALSE(parseMoves("w jx").has_value());
}

}  // namespace
