/*
 * Puts different kinds of entry on the file system and checks what readRegularFile reports for
 * each. A refusal has no bytes and an error text; a successful read has the bytes up to the limit
 * and a flag that says whether the file goes on beyond it. The last two tests cover a large file
 * and one whose stated length is wrong.
 */
#include "files/regular_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/case_name.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// What stands at the path a loader is asked to read.
enum class Entry { File, Missing, Folder, Fifo, Device };

struct RefusalCase {
    const char* name;
    Entry entry;
    // Compared word for word. The texts for a missing entry and a folder are the system's own for
    // ENOENT and EISDIR.
    const char* error;
};

// Creates the entry when the kind calls for one and returns the path to read. Missing returns a
// path at which nothing was made.
fs::path place(const TempFolder& folder, Entry entry)
{
    const fs::path path = folder.path() / "entry";
    switch (entry) {
    case Entry::File:
        folder.write("entry", std::string("abc"));
        break;
    case Entry::Missing:
        break;
    case Entry::Folder:
        fs::create_directory(path);
        break;
    case Entry::Fifo:
        // EXPECT is used because ASSERT returns without a value, which a function returning a path
        // does not allow. Mode 0600 lets the owner open the pipe, so permissions are not the cause
        // of the refusal.
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case Entry::Device:
        return "/dev/zero";
    }
    return path;
}

class RegularFileRefuses : public testing::TestWithParam<RefusalCase> {};

// A pipe with no writer and a device that never ends would each hang a
// plain read; they are refused at once.
TEST_P(RegularFileRefuses, AnythingButARegularFileWithoutWaiting)
{
    TempFolder folder;
    const FileRead read = readRegularFile(place(folder, GetParam().entry), 100);

    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Entries, RegularFileRefuses,
                         testing::Values(RefusalCase{"Missing", Entry::Missing, "No such file or directory"},
                                         RefusalCase{"Folder", Entry::Folder, "Is a directory"},
                                         RefusalCase{"Fifo", Entry::Fifo, "not a regular file"},
                                         RefusalCase{"Device", Entry::Device, "not a regular file"}),
                         caseName);

struct LimitCase {
    const char* name;
    size_t limit;
    const char* bytes;
    bool longer;
};

class RegularFileLimit : public testing::TestWithParam<LimitCase> {};

// The file holds 3 bytes. A limit of 3 must not report more, while a limit of 0 still counts as a
// successful read, with empty bytes and more to follow.
TEST_P(RegularFileLimit, ReadsUpToTheLimitAndSaysWhetherMoreFollows)
{
    TempFolder folder;
    const FileRead read = readRegularFile(place(folder, Entry::File), GetParam().limit);

    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(*read.bytes, GetParam().bytes);
    EXPECT_EQ(read.longer, GetParam().longer);
}

INSTANTIATE_TEST_SUITE_P(Limits, RegularFileLimit,
                         testing::Values(LimitCase{"Above", 4, "abc", false}, LimitCase{"Exact", 3, "abc", false},
                                         LimitCase{"Below", 2, "ab", true}, LimitCase{"Zero", 0, "", true}),
                         caseName);

TEST(RegularFile, ReadsALargeFileWhole)
{
    TempFolder folder;
    std::string large(200000, 'x');
    // A different last byte shows that the end of the file arrived in its place, which a run of
    // equal bytes would hide.
    large.back() = 'y';
    folder.write("large", large);

    const FileRead read = readRegularFile(folder.path() / "large", large.size());

    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(*read.bytes, large);
    EXPECT_FALSE(read.longer);
}

// Files under /proc say they hold nothing, and hold something all the same.
TEST(RegularFile, ReadsPastTheLengthTheFileStates)
{
    const std::filesystem::path file = "/proc/self/cmdline";
    // The test proves something only while the file states a length of 0 and yet has content, so
    // both are asserted first.
    ASSERT_EQ(std::filesystem::file_size(file), 0u);
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators copy the raw bytes, including the zero bytes that separate the
    // arguments.
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());

    const FileRead read = readRegularFile(file, 1 << 20);

    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(*read.bytes, expected);
}

}  // namespace
