/*
 * Runs the built stage tool through a shell and checks its exit status, its two output streams and
 * the files it leaves behind. The fixture writes the inputs to a work folder, runs the tool from
 * there and reads the results back. Tests for compile, show and check build on it, some as tables
 * whose fixture class adds a parameter. Failures of the tool go to stderr, while what check finds
 * in a file goes to stdout.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "stage/stage_commands.h"
#include "stage_fixtures.h"
#include "support/shell_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Lists the folder's direct entries only. A set, because directory iteration has no fixed order.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The tool run as a user runs it, in a folder of its own.
class StageToolCommand : public testing::Test {
protected:
    // Puts the command line together, runs it and waits for its end. An input that made the tool
    // hang would hang the test too.
    ToolRun run(const std::vector<std::string>& args) const
    {
        // Both streams are captured outside the work folder, so files() lists only what the test
        // and the tool put there.
        const fs::path out = capture_.path() / "out";
        const fs::path err = capture_.path() / "err";
        // The cd happens in the shell and leaves the test's own working directory alone. It comes
        // before the tool is started, so the binary's path must not be a relative one.
        std::string command = "cd " + shellQuoted(work_.path()) + " && " + shellQuoted(TUMBIX_STAGE_BINARY);
        for (const std::string& arg : args) {
            // Quoting keeps an argument whole when it holds spaces, line breaks or escape bytes.
            command += " " + shellQuoted(arg);
        }
        command += " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
        // system() returns a wait status of the shell, not an exit code, so it has to be decoded
        // below; -1 stands for a shell that did not exit normally.
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err)};
    }

    void write(const std::string& name, const std::string& text) const { work_.write(name, text); }
    void write(const std::string& name, const StageBytes& bytes) const
    {
        // Built from a range, so zero bytes are kept and do not end the string.
        work_.write(name, std::string(bytes.begin(), bytes.end()));
    }
    std::string read(const std::string& name) const { return fileText(work_.path() / name); }
    std::set<std::string> files() const { return namesIn(work_.path()); }
    const fs::path& folder() const { return work_.path(); }

private:
    TempFolder work_;
    TempFolder capture_;
};

const std::string kStageText = "size 2 1 1\nlayer 0\nS*\n";
// What kStageText compiles to: size 2 1 1, start 0 0 0, goal 1 0 0 and two empty cells.
const StageBytes kStageBytes{2, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};

TEST_F(StageToolCommand, CompileWritesTheStageFileAndNothingElse)
{
    write("src.txt", kStageText);
    const ToolRun r = run({"compile", "src.txt", "out.dat"});
    EXPECT_EQ(r.status, kStatusOk);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(bytesOfText(read("out.dat")), kStageBytes);
    // The exact set of names also catches a temporary file left behind.
    EXPECT_EQ(files(), (std::set<std::string>{"src.txt", "out.dat"}));
}

TEST_F(StageToolCommand, CompileReplacesAnExistingOutputWithAnOrdinaryFile)
{
    write("src.txt", kStageText);
    // Longer than the 11 bytes of the stage, so an overwrite that did not shorten the file would
    // leave a tail.
    write("out.dat", "old contents, longer than the stage");
    // Supplies the permissions to compare with. The tool inherits the test's umask, so the test
    // needs no fixed mode.
    write("plain", "");
    ASSERT_EQ(run({"compile", "src.txt", "out.dat"}).status, kStatusOk);
    EXPECT_EQ(bytesOfText(read("out.dat")), kStageBytes);
    // Written through a temporary file, it still gets the permissions any
    // newly made file gets.
    EXPECT_EQ(fs::status(folder() / "out.dat").permissions(), fs::status(folder() / "plain").permissions());
}

// One compile that must fail, with the whole of stderr except its final line break.
struct CompileFailure {
    const char* name;
    std::string source;  // written to src.txt unless empty
    // The path as given on the command line; the expected message repeats it in this form.
    std::string sourceArgument;
    std::string message;
};

void PrintTo(const CompileFailure& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface instead of TestWithParam, which would bring in testing::Test a second
// time beside the fixture's.
class CompileFails : public StageToolCommand, public testing::WithParamInterface<CompileFailure> {};

// Fails with one line, makes no output and leaves an existing one alone.
TEST_P(CompileFails, WithOneLineAndNoOutput)
{
    const CompileFailure& c = GetParam();
    if (!c.source.empty()) {
        write("src.txt", c.source);
    }
    // Taken after the source is written, so that equality below means the failed run added neither
    // out.dat nor a temporary file.
    const std::set<std::string> before = files();
    const ToolRun fresh = run({"compile", c.sourceArgument, "out.dat"});
    EXPECT_EQ(fresh.status, kStatusFailed);
    EXPECT_EQ(fresh.err, c.message + "\n");
    EXPECT_EQ(fresh.out, "");
    EXPECT_EQ(files(), before);

    // The same failure again, now with something to lose at the output path.
    write("out.dat", "an earlier stage");
    const ToolRun over = run({"compile", c.sourceArgument, "out.dat"});
    EXPECT_EQ(over.status, kStatusFailed);
    EXPECT_EQ(read("out.dat"), "an earlier stage");
}

// An error in the text starts with the source's name and position. When it is found only at the
// end of the text, the position is left out, as in IncompleteText. A source that cannot be opened
// is reported under the tool's own name instead.
INSTANTIATE_TEST_SUITE_P(
    StageTool, CompileFails,
    testing::Values(CompileFailure{"SyntaxError", "size 2 1 1\nlayer 0\nS?\n", "src.txt",
                                   "src.txt:3:2: '?' is not a cell: use ., #, R, G, B, S or *"},
                    CompileFailure{"IncompleteText", "size 2 1 1\n", "src.txt",
                                   "src.txt: the text ends after 0 of the 1 layers"},
                    CompileFailure{"StageBytesInsteadOfText", std::string(kStageBytes.begin(), kStageBytes.end()),
                                   "src.txt", "src.txt:1:1: expected 'size X Y Z' first"},
                    CompileFailure{"MissingSource", "", "none.txt",
                                   "tumbix-stage: cannot open none.txt: No such file or directory"},
                    CompileFailure{"SourceIsAFolder", "", ".", "tumbix-stage: cannot open .: Is a directory"}),
    caseName);

TEST_F(StageToolCommand, CompileIntoAMissingFolderFails)
{
    write("src.txt", kStageText);
    const ToolRun r = run({"compile", "src.txt", "nowhere/out.dat"});
    EXPECT_EQ(r.status, kStatusFailed);
    // The temporary file is made in the output's own folder, so a missing folder already shows
    // when that file is created.
    EXPECT_EQ(r.err, "tumbix-stage: cannot create a file beside nowhere/out.dat: No such file or directory\n");
}

TEST_F(StageToolCommand, CompileOverAFolderFailsAndLeavesNoTemporaryFile)
{
    write("src.txt", kStageText);
    // The work folder itself is writable, so the temporary file can be made and the failure comes
    // only when it should take the folder's place. That is the path on which it has to be cleaned
    // up.
    fs::create_directory(folder() / "out.dat");
    const ToolRun r = run({"compile", "src.txt", "out.dat"});
    EXPECT_EQ(r.status, kStatusFailed);
    EXPECT_EQ(r.err, "tumbix-stage: cannot write out.dat: Is a directory\n");
    EXPECT_EQ(files(), (std::set<std::string>{"src.txt", "out.dat"}));
    EXPECT_TRUE(fs::is_empty(folder() / "out.dat"));
}

TEST_F(StageToolCommand, ShowPrintsTextThatCompilesToTheSameFile)
{
    // Needs a header line for both places: the start 9,9,9 is outside the grid, and the goal 2,0,1
    // is the last cell, 2 + 3*1 = 5, which holds red.
    const StageBytes stage{3, 1, 2, 9, 9, 9, 2, 0, 1, 0, 1, 0, 3, 4, 2};
    write("stage.dat", stage);
    const ToolRun shown = run({"show", "stage.dat"});
    ASSERT_EQ(shown.status, kStatusOk);
    EXPECT_EQ(shown.err, "");
    write("stage.txt", shown.out);
    ASSERT_EQ(run({"compile", "stage.txt", "again.dat"}).status, kStatusOk);
    EXPECT_EQ(bytesOfText(read("again.dat")), stage);
}

TEST_F(StageToolCommand, ShowRefusesAFileItCannotWriteAsText)
{
    // The 9 leading bytes and one cell, where 2x1x1 needs two.
    write("cut.dat", StageBytes{2, 1, 1, 0, 0, 0, 1, 0, 0, 0});
    const ToolRun r = run({"show", "cut.dat"});
    EXPECT_EQ(r.status, kStatusFailed);
    // Nothing on stdout, so a redirected show leaves no partial text behind the error.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "tumbix-stage: cannot show cut.dat as text: truncated after 1 of 2 cells; check lists every finding\n");
}

struct CheckRun {
    const char* name;
    StageBytes bytes;
    int status;
    std::string out;
};

void PrintTo(const CheckRun& c, std::ostream* os) { *os << c.name; }

// Gets its parameter the same way as CompileFails.
class CheckCommand : public StageToolCommand, public testing::WithParamInterface<CheckRun> {};

TEST_P(CheckCommand, ReportsTheFindingsAndSaysByItsStatus)
{
    write("s.dat", GetParam().bytes);
    const ToolRun r = run({"check", "s.dat"});
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, GetParam().out);
    // Empty even for a refused file: the findings are the result of check, not a failure of the
    // tool.
    EXPECT_EQ(r.err, "");
}

// Each line starts with the file name and the verdict comes last. A refusal does not end the
// listing: in the third entry the goal 1,1,1 is outside the grid, and the unknown type 7 is still
// reported after it.
INSTANTIATE_TEST_SUITE_P(StageTool, CheckCommand,
                         testing::Values(CheckRun{"Loads", kStageBytes, kStatusOk, "s.dat: the game loads this file\n"},
                                         CheckRun{"LoadsWithWarnings",
                                                  {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1},
                                                  kStatusWarnings,
                                                  "s.dat: warning: trailing bytes after the last cell: 1\n"
                                                  "s.dat: the game loads this file, with the warnings above\n"},
                                         CheckRun{
                                             "Refused",
                                             {1, 1, 1, 0, 0, 0, 1, 1, 1, 7},
                                             kStatusRefused,
                                             "s.dat: refused: goal 1,1,1 is outside the 1x1x1 grid\n"
                                             "s.dat: warning: unknown type values, empty in the game, at 0,0,0 (7)\n"
                                             "s.dat: the game refuses this file\n"}),
                         caseName);

TEST_F(StageToolCommand, CheckOfAMissingFileFails)
{
    const ToolRun r = run({"check", "none.dat"});
    EXPECT_EQ(r.status, kStatusFailed);
    // No verdict is printed, since there was no file to judge.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tumbix-stage: cannot open none.dat: No such file or directory\n");
}

// A device that never ends and a pipe that waits for a writer would each
// hang a plain read; a file too large for any stage would fill the memory.
TEST_F(StageToolCommand, InputsThatAreNotStageFilesAreRefusedInsteadOfRead)
{
    // Nothing ever opens the pipe for writing, so a plain open for reading would block. Mode 0600
    // lets the owner read it, which rules out permissions as the cause of the refusal.
    ASSERT_EQ(::mkfifo((folder() / "pipe").c_str(), 0600), 0);
    // resize_file needs an existing file.
    write("huge", std::string());
    // 32 MiB plus one byte, the smallest size over the limit.
    fs::resize_file(folder() / "huge", (32u << 20) + 1);
    write("src.txt", kStageText);
    struct Input {
        const char* path;
        const char* error;
    };
    const Input inputs[] = {
        {"/dev/zero", "tumbix-stage: cannot open /dev/zero: not a regular file\n"},
        {"pipe", "tumbix-stage: cannot open pipe: not a regular file\n"},
        {"huge", "tumbix-stage: huge is over 32 MiB, larger than any stage\n"},
    };
    for (const Input& input : inputs) {
        for (const char* command : {"check", "show", "compile"}) {
            SCOPED_TRACE(std::string(command) + " " + input.path);
            std::vector<std::string> args{command, input.path};
            // compile needs its second argument; without it the run would end at the usage line
            // and never reach the input.
            if (std::string(command) == "compile") {
                args.push_back("out.dat");
            }
            const ToolRun r = run(args);
            EXPECT_EQ(r.status, kStatusFailed);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, input.error);
        }
    }
    // Covers all three compile runs, since none of them may leave an output.
    EXPECT_FALSE(fs::exists(folder() / "out.dat"));
}

// Compiling a file over itself would replace the text with its stage bytes.
TEST_F(StageToolCommand, CompileRefusesToWriteOverItsOwnSource)
{
    write("src.txt", kStageText);
    // A second directory entry for the same file: its path differs and resolves to itself, so
    // comparing paths would not reveal it.
    fs::create_hard_link(folder() / "src.txt", folder() / "link.txt");
    // The relative target is looked up from the link's own folder.
    fs::create_symlink("src.txt", folder() / "symlink.txt");
    // The same name, another spelling of the path, a hard link and a symbolic link. Comparing the
    // arguments as text would catch only the first.
    for (const char* output : {"src.txt", "./src.txt", "link.txt", "symlink.txt"}) {
        SCOPED_TRACE(output);
        const ToolRun r = run({"compile", "src.txt", output});
        EXPECT_EQ(r.status, kStatusFailed);
        EXPECT_EQ(r.err, "tumbix-stage: " + std::string(output) +
                             " is the same file as src.txt; the source is left as it is\n");
        // Checked in each round, as the next one compiles the same source again.
        EXPECT_EQ(read("src.txt"), kStageText);
    }
    EXPECT_EQ(files(), (std::set<std::string>{"src.txt", "link.txt", "symlink.txt"}));
}

// A file name with a line break or an escape in it must not break the
// verdict line apart or reach the terminal as a control sequence.
TEST_F(StageToolCommand, CheckQuotesANameWithControlBytes)
{
    struct Named {
        const char* name;
        const char* shown;
    };
    // A space alone brings no quotes. A control byte or 0x7f puts the whole name in single quotes,
    // with \n and \t for line break and tab and \x with two hex digits for the others. In the last
    // name the backslash is doubled, which tells it apart from the start of an escape.
    const Named names[] = {
        {"plain name.dat", "plain name.dat"},  {"two\nlines.dat", "'two\\nlines.dat'"},
        {"tab\there.dat", "'tab\\there.dat'"}, {"\x1b[31mred.dat", "'\\x1b[31mred.dat'"},
        {"del\x7f.dat", "'del\\x7f.dat'"},     {"back\\slash\x01.dat", "'back\\\\slash\\x01.dat'"},
    };
    for (const Named& named : names) {
        SCOPED_TRACE(named.shown);
        write(named.name, kStageBytes);
        const ToolRun r = run({"check", named.name});
        EXPECT_EQ(r.status, kStatusOk);
        EXPECT_EQ(r.out, std::string(named.shown) + ": the game loads this file\n");
    }
}

TEST_F(StageToolCommand, WrongArgumentsGetTheUsageLine)
{
    // Covers no arguments, an unknown command, and too few or too many arguments for known ones.
    // --help counts only when it stands alone.
    const std::vector<std::vector<std::string>> wrong{
        {},       {"build", "a"},      {"compile", "a"}, {"compile", "a", "b", "c"},
        {"show"}, {"check", "a", "b"}, {"--help", "x"}};
    for (const auto& args : wrong) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, kStatusFailed) << testing::PrintToString(args);
        EXPECT_EQ(r.err, std::string(kStageToolUsage) + "\n") << testing::PrintToString(args);
    }
    // Help that was asked for goes to stdout with the status for success; after wrong arguments
    // the same line goes to stderr.
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.status, kStatusOk);
    EXPECT_EQ(help.out, std::string(kStageToolUsage) + "\n");
}

}  // namespace
