/*
 * Checks how the settings are read from and written to a file of three bytes: volume, sound off,
 * saved stage. Reading must cope with short files and with things that are not files. Writing goes
 * through a temporary that then takes the place of the old file, so most of these tests look at
 * the folder afterwards: the old file must survive a failure and no temporary may stay behind.
 * Links, full disks and obstacles at the temporary's name are set up for real in a temporary
 * folder.
 */
#include "world/settings_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/temp_folder.h"
#include "unit/app/game_files.h"

namespace {

namespace fs = std::filesystem;

// Field by field, so a failure names the field that differs.
void expectSettings(const Settings& actual, int volume, int soundOff, int savedStage)
{
    EXPECT_EQ(actual.volume, volume);
    EXPECT_EQ(actual.soundOff, soundOff);
    EXPECT_EQ(actual.savedStage, savedStage);
}

struct ReadCase {
    const char* name;
    std::vector<int> bytes;
    Settings expected;
};

// Found by the test library through the argument's type; it makes a failing case print its name
// and not its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class SettingsRead : public testing::TestWithParam<ReadCase> {};

// A short file still counts as read. Each missing byte becomes -1, so one byte of 20 gives 20, -1,
// -1 and an empty file gives -1 three times.
TEST_P(SettingsRead, TakesEachByteAndMinusOneWhereTheFileEnds)
{
    TempFolder folder;
    folder.write("sys", GetParam().bytes);
    Settings settings;

    EXPECT_TRUE(readSettings(folder.path() / "sys", settings));

    const Settings& e = GetParam().expected;
    expectSettings(settings, e.volume, e.soundOff, e.savedStage);
}

// The high bytes matter because 255 read as a signed byte would be -1, the mark for a missing
// byte.
INSTANTIATE_TEST_SUITE_P(Files, SettingsRead,
                         testing::Values(ReadCase{"Full", {128, 1, 3}, {128, 1, 3}},
                                         ReadCase{"HighBytesStayUnsigned", {255, 200, 250}, {255, 200, 250}},
                                         ReadCase{"Empty", {}, {-1, -1, -1}}, ReadCase{"OneByte", {20}, {20, -1, -1}},
                                         ReadCase{"TwoBytes", {20, 0}, {20, 0, -1}},
                                         ReadCase{"ExtraBytesIgnored", {9, 0, 2, 77}, {9, 0, 2}}),
                         caseName);

// Unlike a short file, one that cannot be read returns false and leaves the settings at their
// defaults 8, 0, 1.
TEST(SettingsRead, AFileThatCannotBeReadLeavesTheDefaults)
{
    TempFolder folder;
    fs::create_directories(folder.path() / "folder");
    // A pipe with no writer would hold a plain read for ever.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"absent", "folder", "pipe"}) {
        SCOPED_TRACE(name);
        Settings settings;
        EXPECT_FALSE(readSettings(folder.path() / name, settings));
        expectSettings(settings, 8, 0, 1);
    }
}

struct WriteCase {
    const char* name;
    Settings settings;
    std::vector<int> bytes;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class SettingsWrite : public testing::TestWithParam<WriteCase> {};

// Stage 300 is stored as 300 - 256 = 44, and -1 as 255. Such values therefore do not come back as
// they were.
TEST_P(SettingsWrite, StoresTheLowEightBitsOfEachField)
{
    TempFolder folder;
    const fs::path file = folder.path() / "sys";

    EXPECT_TRUE(writeSettings(file, GetParam().settings));

    EXPECT_EQ(fileBytes(file), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsWrite,
                         testing::Values(WriteCase{"Defaults", {8, 0, 1}, {8, 0, 1}},
                                         WriteCase{"Stage300", {128, 0, 300}, {128, 0, 44}},
                                         WriteCase{"MinusOne", {-1, -1, -1}, {255, 255, 255}}),
                         caseName);

TEST(SettingsWrite, ReplacesTheWholeFileAndLeavesNothingElse)
{
    TempFolder folder;
    const fs::path file = folder.path() / "sys";
    // Longer than the new content, so leftover bytes at the end would show if the file were
    // overwritten in place.
    folder.write("sys", std::vector<int>{1, 2, 3, 4, 5, 6});

    EXPECT_TRUE(writeSettings(file, {128, 0, 4}));

    EXPECT_EQ(fileBytes(file), (std::vector<int>{128, 0, 4}));
    // Listing the folder shows that the temporary is gone as well.
    std::vector<fs::path> entries(fs::directory_iterator(folder.path()), fs::directory_iterator{});
    EXPECT_EQ(entries, std::vector<fs::path>{file});
}

// Writing does not make the missing folder; it fails and leaves the parent as empty as it was.
TEST(SettingsWrite, FailsCleanlyWhereTheFolderIsMissing)
{
    TempFolder folder;

    EXPECT_FALSE(writeSettings(folder.path() / "SYS" / "sys", {8, 0, 1}));

    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(SettingsWrite, AFailedReplaceLeavesNoTemporaryBehind)
{
    TempFolder folder;
    // A folder in the file's place cannot be renamed over.
    folder.write("sys/keep", std::vector<int>{1});

    // The temporary is written without trouble and only the last step fails, so it has to be
    // removed on that path too.
    EXPECT_FALSE(writeSettings(folder.path() / "sys", {8, 0, 1}));

    std::vector<fs::path> entries(fs::directory_iterator(folder.path()), fs::directory_iterator{});
    EXPECT_EQ(entries, std::vector<fs::path>{folder.path() / "sys"});
}

std::vector<fs::path> entriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries(fs::directory_iterator(folder), fs::directory_iterator{});
    // Folders are listed in no fixed order, so the entries are sorted before they are compared.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// While it lives no file of this process may grow: every write fails, as it
// does on a full disk, where the file is not yet in its place.
class NoRoomToWrite {
public:
    // The signal has to be ignored before the limit is set: by default it ends the process, and
    // when it is ignored the write returns an error.
    NoRoomToWrite() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit drops to 0. The hard limit is kept, because an ordinary process
        // could not raise it again in the destructor.
        const rlimit none{0, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // Undone in reverse: the limit is lifted first, so the signal is still ignored for as long as
    // a write could cause it.
    ~NoRoomToWrite()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while the other is
    // still meant to hold.
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST(SettingsWrite, AWriteThatFailsLeavesTheOldFileAndNoTemporary)
{
    // Covers both kinds of temporary: the usual sys.tmp, and the one with a name of its own that
    // is used when a folder already has that name.
    for (const bool folderInTheWay : {false, true}) {
        SCOPED_TRACE(folderInTheWay ? "unique temporary" : "sys.tmp");
        TempFolder folder;
        folder.write("sys", std::vector<int>{40, 1, 9});
        std::vector<fs::path> before{folder.path() / "sys"};
        if (folderInTheWay) {
            fs::create_directory(folder.path() / "sys.tmp");
            before.push_back(folder.path() / "sys.tmp");
        }
        std::string problem;
        // Starts as true, so false below must come from the call.
        bool written = true;
        {
            // The limit holds for the whole process, test output sent to a file included, so its
            // scope is just the write and the checks come after it.
            const NoRoomToWrite full;
            written = writeSettings(folder.path() / "sys", {8, 0, 1}, &problem);
        }

        EXPECT_FALSE(written);
        EXPECT_NE(problem.find("File too large"), std::string::npos) << problem;
        EXPECT_EQ(fileBytes(folder.path() / "sys"), (std::vector<int>{40, 1, 9}));
        EXPECT_EQ(entriesOf(folder.path()), before);
    }
}

// A folder or a pipe where the temporary goes is not the game's to remove,
// a pipe must not hold the write up waiting for a reader, and neither may
// stop the save: it goes through a temporary of its own beside them.
TEST(SettingsWrite, SomethingOtherThanAFileAtTheTemporaryIsLeftAloneAndWrittenPast)
{
    struct InTheWay {
        const char* name;
        void (*make)(const fs::path&);
    };
    const InTheWay cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"folder with a file", [](const fs::path& p) { fs::create_directories(p / "keep"); }},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link", [](const fs::path& p) { fs::create_symlink("elsewhere", p); }},
    };
    for (const InTheWay& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("sys", std::vector<int>{40, 1, 9});
        const fs::path temporary = folder.path() / "sys.tmp";
        c.make(temporary);
        // Asks about the entry itself. The link here points to nothing, so following it would
        // report no file at all.
        const fs::file_type before = fs::symlink_status(temporary).type();

        EXPECT_TRUE(writeSettings(folder.path() / "sys", {8, 0, 1}));

        EXPECT_EQ(fs::symlink_status(temporary).type(), before);
        EXPECT_EQ(fileBytes(folder.path() / "sys"), (std::vector<int>{8, 0, 1}));
        // Exactly these two entries: the extra temporary has been removed, and no file called
        // elsewhere was made by writing through the link.
        EXPECT_EQ(entriesOf(folder.path()), (std::vector<fs::path>{folder.path() / "sys", temporary}));
    }
}

// A player who keeps the settings elsewhere through a link keeps the link.
TEST(SettingsWrite, ALinkedFileIsWrittenWhereItPoints)
{
    struct Linked {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // made in order: name, where it points
        std::string target;
    };
    const Linked cases[] = {
        {"relative link", {{"sys", "kept/settings"}}, "kept/settings"},
        {"chain of two links", {{"middle", "kept/settings"}, {"sys", "middle"}}, "kept/settings"},
        {"link to a missing file", {{"sys", "kept/new"}}, "kept/new"},
    };
    // The write has to follow the links to their end and replace the file there. Replacing sys
    // itself would turn the link into a plain file and leave the player's own copy out of date.
    for (const Linked& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("kept/settings", std::vector<int>{40, 1, 9});
        for (const auto& [name, target] : c.links) {
            // A relative target is resolved from the link's own folder. A link may be made before
            // its target exists, which the last case relies on.
            fs::create_symlink(target, folder.path() / name);
        }

        EXPECT_TRUE(writeSettings(folder.path() / "sys", {8, 0, 1}));

        EXPECT_TRUE(fs::is_symlink(folder.path() / "sys"));
        EXPECT_EQ(fileBytes(folder.path() / c.target), (std::vector<int>{8, 0, 1}));
        // The temporary's name is derived from the file at the end of the links, so that is where
        // a leftover would lie.
        EXPECT_FALSE(fs::exists(folder.path() / (c.target + ".tmp")));
    }
}

TEST(SettingsWrite, ALoopOfLinksIsRefusedWithItsReason)
{
    TempFolder folder;
    // Each link names the other, so following them never reaches a file. The write must give up
    // and leave both as they are.
    fs::create_symlink("other", folder.path() / "sys");
    fs::create_symlink("sys", folder.path() / "other");
    std::string problem;

    EXPECT_FALSE(writeSettings(folder.path() / "sys", {8, 0, 1}, &problem));

    EXPECT_NE(problem.find("Too many levels of symbolic links"), std::string::npos) << problem;
    EXPECT_TRUE(fs::is_symlink(folder.path() / "sys"));
}

TEST(SettingsWrite, AStaleTemporaryFileIsReplaced)
{
    TempFolder folder;
    // A regular file here is taken for a leftover of an earlier save and reused, unlike a folder,
    // a pipe or a link, which stay. Its 4 bytes must not leave a tail behind the 3 new ones.
    folder.write("sys.tmp", std::vector<int>{1, 2, 3, 4});

    EXPECT_TRUE(writeSettings(folder.path() / "sys", {45, 1, 12}));

    EXPECT_EQ(fileBytes(folder.path() / "sys"), (std::vector<int>{45, 1, 12}));
    EXPECT_FALSE(fs::exists(folder.path() / "sys.tmp"));
}

TEST(SettingsWrite, AFailureSaysWhy)
{
    TempFolder folder;
    std::string problem;

    EXPECT_FALSE(writeSettings(folder.path() / "SYS" / "sys", {8, 0, 1}, &problem));

    // The text names the temporary and not the settings file, because that is the first file the
    // write tries to open.
    EXPECT_EQ(problem, (folder.path() / "SYS" / "sys.tmp").string() + ": No such file or directory");
}

TEST(SettingsWrite, ReadsBackWhatItWrote)
{
    TempFolder folder;
    const fs::path file = folder.path() / "sys";
    // The values differ from the defaults and fit into a byte, so a read that did nothing would be
    // noticed and nothing is lost on the way.
    ASSERT_TRUE(writeSettings(file, {45, 1, 12}));

    Settings settings;
    EXPECT_TRUE(readSettings(file, settings));

    expectSettings(settings, 45, 1, 12);
}

}  // namespace
