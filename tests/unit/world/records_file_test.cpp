/*
 * Checks the text form of the records in both directions without touching the disk: formatRecords
 * turns records into lines, parseRecords turns text back into records and counts the lines it had
 * to drop. Damaged text never fails as a whole; the good lines are kept.
 */
#include "world/records_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kFirst = "tumbix records 1\n";

TEST(RecordsFile, WritesWhatItReadsBack)
{
    Records records;
    records.fullscreen = true;
    // One path has spaces, which works because the path is the rest of the line after the number.
    // 999999 is the largest count accepted.
    records.bests = {{"STAGE/01-walk/01-first-steps.dat", 11}, {"/home/me/my stages/a b.dat", 999999}};
    const std::string text = formatRecords(records);

    // The lines follow the map's order by path, and a slash sorts before a capital S, so the
    // absolute path comes first.
    EXPECT_EQ(text, std::string(kFirst) + "fullscreen 1\nbest 999999 /home/me/my stages/a b.dat\n"
                                          "best 11 STAGE/01-walk/01-first-steps.dat\n");
    const RecordsText read = parseRecords(text);
    EXPECT_EQ(read.records, records);
    EXPECT_EQ(read.droppedLines, 0);
}

TEST(RecordsFile, AStageWhosePathHasALineBreakIsLeftOutOfTheFile)
{
    Records records;
    // A record is one line, so such a path would be torn in two when read back. Only that entry is
    // given up; the other is still written.
    records.bests = {{"STAGE/a\nb.dat", 3}, {"STAGE/c.dat", 4}};
    EXPECT_EQ(parseRecords(formatRecords(records)).records.bests, (std::map<std::string, int>{{"STAGE/c.dat", 4}}));
}

TEST(RecordsFile, KeepsTheLinesThatAreRecordsAndCountsTheRest)
{
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, int> bests;
        bool fullscreen;
        int dropped;
    };
    // A wrong first line rejects the rest and counts as 1 dropped line, however many follow. After
    // a good one each bad line counts by itself: the six bad numbers are zero, a negative, one
    // above the largest, a trailing letter, a second space and an overflow. Blank lines are not
    // counted.
    const Case cases[] = {
        {"empty", "", {}, false, 0},
        {"first line only", "tumbix records 1", {}, false, 0},
        {"not ours", "hello\nbest 3 STAGE/a.dat\n", {}, false, 1},
        {"other version", "tumbix records 2\nbest 3 STAGE/a.dat\n", {}, false, 1},
        {"no line break at the end", std::string(kFirst) + "best 3 STAGE/a.dat", {{"STAGE/a.dat", 3}}, false, 0},
        {"blank lines", std::string(kFirst) + "\n\nfullscreen 1\n\n", {}, true, 0},
        {"later best wins", std::string(kFirst) + "best 5 a\nbest 3 a\n", {{"a", 3}}, false, 0},
        {"bad numbers",
         std::string(kFirst) + "best 0 a\nbest -2 a\nbest 1000000 a\nbest 3x a\nbest  3 a\nbest 99999999999999 a\n",
         {},
         false,
         6},
        {"no stage", std::string(kFirst) + "best 3\nbest 3 \n", {}, false, 2},
        {"bad fullscreen", std::string(kFirst) + "fullscreen 2\nfullscreen\nfullscreen 1 \n", {}, false, 3},
        {"garbage among records", std::string(kFirst) + "\x01\xff\xfe\nbest 7 b\nzzz\n", {{"b", 7}}, false, 2},
        {"a carriage return stays in the name", std::string(kFirst) + "best 7 b\r\n", {{"b\r", 7}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordsText read = parseRecords(c.text);
        EXPECT_EQ(read.records.bests, c.bests);
        EXPECT_EQ(read.records.fullscreen, c.fullscreen);
        EXPECT_EQ(read.droppedLines, c.dropped);
    }
}

}  // namespace
