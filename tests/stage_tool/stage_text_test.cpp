/*
 * Checks the two directions between stage text and stage bytes, parseStageText and printStageText,
 * through the helpers compiled and shown. Fixed pairs of text and bytes pin the layout first.
 * Round trips then go from bytes to text and back, and further tests pin the exact text printed
 * and the bytes that printing refuses.
 */
#include "stage/stage_text.h"

#include <gtest/gtest.h>

#include "stage_fixtures.h"
#include "support/case_name.h"

namespace {

// Reports a parse error as a test failure but does not stop the test; the caller's comparison
// still runs on the returned bytes.
StageBytes compiled(const std::string& text)
{
    const ParsedStage parsed = parseStageText(text);
    // The streamed part is evaluated only when the check fails, so error is dereferenced only when
    // it is set.
    EXPECT_FALSE(parsed.error) << parsed.error->line << ":" << parsed.error->column << ": " << parsed.error->message;
    return parsed.bytes;
}

std::string shown(const StageBytes& bytes)
{
    const PrintedStage printed = printStageText(bytes);
    EXPECT_FALSE(printed.error) << *printed.error;
    return printed.text;
}

struct TextCase {
    const char* name;
    std::string text;
    StageBytes bytes;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Text to bytes: each case pins where x, y, z, the marks and the header
// lines land, which a round trip alone would not notice.
class CompileText : public testing::TestWithParam<TextCase> {};

TEST_P(CompileText, GivesTheBytes) { EXPECT_EQ(compiled(GetParam().text), GetParam().bytes); }

// The bytes are size, start and goal, three each, then one type per cell with x running fastest,
// then y, then z. In the first case B stands at x 1, y 1, z 1 of a 3x2x2 grid, so it is cell 1 +
// 3*(1 + 2*1) = 10 and byte 9 + 10 holds its 4. A start outside the grid, as 9 200 0, is kept as
// given.
INSTANTIATE_TEST_SUITE_P(
    StageText, CompileText,
    testing::Values(
        TextCase{"RowsRunAlongXLayersDownZ",
                 "size 3 2 2\nlayer 0\nS.R\n.G*\nlayer 1\n###\n#B.\n",
                 {3, 2, 2, 0, 0, 0, 2, 1, 0, 0, 0, 2, 0, 3, 0, 1, 1, 1, 1, 4, 0}},
        TextCase{"HeaderLinesForStartAndGoal",
                 "size 2 1 1\nstart 9 200 0\ngoal 1 0 0\nlayer 0\n#R\n",
                 {2, 1, 1, 9, 200, 0, 1, 0, 0, 1, 2}},
        TextCase{"StartLineInTheGoalMarkCell", "size 1 1 1\nstart 0 0 0\nlayer 0\n*\n", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        TextCase{"CommentsBlankLinesIndentAndCrlf",
                 "; a stage\r\n\r\n  size 2 1 1 ; x y z\r\n\tlayer 0\r\n   S*   ; the only row\r\n\r\n",
                 {2, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0}},
        TextCase{"LeadingZerosInNumbers",
                 "size 01 1 1\ngoal 000 0 0\nstart 0 0 0\nlayer 00\nB\n",
                 {1, 1, 1, 0, 0, 0, 0, 0, 0, 4}}),
    caseName);

struct RoundTripCase {
    const char* name;
    StageBytes bytes;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, CompilingTheShownTextGivesTheBytesBack)
{
    // Compares bytes rather than text, because many texts compile to the same bytes.
    EXPECT_EQ(compiled(shown(GetParam().bytes)), GetParam().bytes);
}

// 40*40*40 is 64000 cells, exactly the most the parser accepts.
StageBytes everyTypeIn40Cubed()
{
    // Start and goal on empty cells far apart; types 0..4 in a pattern that
    // differs along every axis.
    return generatedStage(40, 40, 40, {1, 2, 3}, {38, 37, 36}, [](int n) {
        // Undoes n = x + 40*y + 1600*z: 4881 gives x 1, y 2, z 3, the start.
        const int x = n % 40;
        const int y = n / 40 % 40;
        const int z = n / 1600;
        // A step along x, y or z shifts the type by 1, 2 or 3, so swapped axes would show. Without
        // the exception the start would get (1 + 4 + 9) % 5 = 4 and could not be drawn as a mark.
        return (x == 1 && y == 2 && z == 3) || (x == 38 && y == 37 && z == 36) ? 0 : (x + 2 * y + 3 * z) % 5;
    });
}

// Most entries put the start or goal where a mark cannot carry it: on a cell that is not empty,
// or, for the start, outside the grid. StartJustPastTheGrid has x 2 where the last column is 1.
// LongThinAlongZ uses 255, the largest dimension a byte holds.
INSTANTIATE_TEST_SUITE_P(
    StageText, RoundTrip,
    testing::Values(RoundTripCase{"TwoByOneByTwo", {2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}},
                    RoundTripCase{"OneCellStartAndGoal", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
                    RoundTripCase{"PlainAtTheGoalStartOutside", {1, 1, 1, 5, 5, 5, 0, 0, 0, 1}},
                    RoundTripCase{"RedAtTheGoal", {2, 1, 1, 0, 0, 0, 1, 0, 0, 0, 2}},
                    RoundTripCase{"GreenAtTheGoal", {2, 1, 1, 0, 0, 0, 1, 0, 0, 0, 3}},
                    RoundTripCase{"BlueAtTheGoal", {2, 1, 1, 0, 0, 0, 1, 0, 0, 0, 4}},
                    RoundTripCase{"BlockAtTheStart", {2, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0}},
                    RoundTripCase{"StartOutsideTheGrid", {2, 2, 1, 255, 0, 7, 1, 1, 0, 1, 0, 2, 0}},
                    RoundTripCase{"StartJustPastTheGrid", {2, 2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
                    RoundTripCase{"StartOnTheGoalWithRed", {1, 1, 2, 0, 0, 1, 0, 0, 1, 0, 2}},
                    RoundTripCase{"FortyCubed", everyTypeIn40Cubed()},
                    RoundTripCase{"LongThinAlongZ",
                                  generatedStage(1, 1, 255, {0, 0, 0}, {0, 0, 254}, [](int n) { return n % 2; })}),
    caseName);

TEST(StageText, ShowWritesTheCanonicalForm)
{
    // Marks where the cell is empty, a header line where it is not.
    const std::string text = "size 3 1 2\n"
                             "goal 2 0 1\n"
                             "\n"
                             "layer 0\n"
                             "S.G\n"
                             "\n"
                             "layer 1\n"
                             "#BR\n";
    // Goes from text to bytes and back to text, which gives the same text only because this one is
    // already in the printed form. The goal lies on the R at 2,0,1, hence its header line.
    EXPECT_EQ(shown(compiled(text)), text);
}

TEST(StageText, ShowGivesTheGoalTheMarkWhenStartAndGoalShareAnEmptyCell)
{
    // A cell is one character and has room for one mark, so the start moves to a header line.
    EXPECT_EQ(shown({1, 1, 1, 0, 0, 0, 0, 0, 0, 0}), "size 1 1 1\nstart 0 0 0\n\nlayer 0\n*\n");
}

struct UnshowableCase {
    const char* name;
    StageBytes bytes;
    std::string reason;
};

void PrintTo(const UnshowableCase& c, std::ostream* os) { *os << c.name; }

class Unshowable : public testing::TestWithParam<UnshowableCase> {};

// Text for these could not give the same bytes back.
TEST_P(Unshowable, IsRefusedWithTheFirstFinding)
{
    const PrintedStage printed = printStageText(GetParam().bytes);
    ASSERT_TRUE(printed.error);
    EXPECT_EQ(*printed.error, GetParam().reason);
    // A refusal must not hand out part of a text.
    EXPECT_EQ(printed.text, "");
}

// Truncated has the 9 leading bytes and one cell where 2x1x1 needs two. UnknownType holds a 5, and
// the types with a letter end at 4. A goal outside the grid is refused although a start there can
// be shown, which matches the parser.
INSTANTIATE_TEST_SUITE_P(
    StageText, Unshowable,
    testing::Values(
        UnshowableCase{"Truncated", {2, 1, 1, 0, 0, 0, 0, 0, 0, 1}, "truncated after 1 of 2 cells"},
        UnshowableCase{"TrailingBytes", {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 9}, "trailing bytes after the last cell: 1"},
        UnshowableCase{
            "UnknownType", {2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 5}, "unknown type values, empty in the game, at 1,0,0 (5)"},
        UnshowableCase{"GoalOutside", {1, 1, 1, 0, 0, 0, 1, 0, 0, 0}, "goal 1,0,0 is outside the 1x1x1 grid"},
        UnshowableCase{"Empty", {}, "dimensions missing: the file has only 0 bytes"}),
    caseName);

}  // namespace
