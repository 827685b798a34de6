#include "world/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/temp_folder.h"
#include "unit/app/game_files.h"

namespace {

namespace fs = std::filesystem;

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

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, TakesEachByteAndMinusOneWhereTheFileEnds)
{
    TempFolder folder;
    folder.write("sys", GetParam().bytes);
    Settings settings;

    EXPECT_TRUE(readSettings(folder.path() / "sys", settings));

    const Settings& e = GetParam().expected;
    expectSettings(settings, e.volume, e.soundOff, e.savedStage);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRead,
                         testing::Values(ReadCase{"Full", {128, 1, 3}, {128, 1, 3}},
                                         ReadCase{"HighBytesStayUnsigned", {255, 200, 250}, {255, 200, 250}},
                                         ReadCase{"Empty", {}, {-1, -1, -1}},
                                         ReadCase{"OneByte", {20}, {20, -1, -1}},
                                         ReadCase{"TwoBytes", {20, 0}, {20, 0, -1}},
                                         ReadCase{"ExtraBytesIgnored", {9, 0, 2, 77}, {9, 0, 2}}),
                         caseName);

TEST(SettingsRead, AFileThatCannotBeReadLeavesTheDefaults)
{
    TempFolder folder;
    fs::create_directories(folder.path() / "folder");
    for (const char* name : {"absent", "folder"}) {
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
    folder.write("sys", std::vector<int>{1, 2, 3, 4, 5, 6});

    EXPECT_TRUE(writeSettings(file, {128, 0, 4}));

    EXPECT_EQ(fileBytes(file), (std::vector<int>{128, 0, 4}));
    std::vector<fs::path> entries(fs::directory_iterator(folder.path()), fs::directory_iterator{});
    EXPECT_EQ(entries, std::vector<fs::path>{file});
}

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

    EXPECT_FALSE(writeSettings(folder.path() / "sys", {8, 0, 1}));

    std::vector<fs::path> entries(fs::directory_iterator(folder.path()), fs::directory_iterator{});
    EXPECT_EQ(entries, std::vector<fs::path>{folder.path() / "sys"});
}

TEST(SettingsWrite, ReadsBackWhatItWrote)
{
    TempFolder folder;
    const fs::path file = folder.path() / "sys";
    ASSERT_TRUE(writeSettings(file, {45, 1, 12}));

    Settings settings;
    EXPECT_TRUE(readSettings(file, settings));

    expectSettings(settings, 45, 1, 12);
}

}  // namespace
