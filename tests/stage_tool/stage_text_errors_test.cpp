/*
 * Feeds malformed stage texts to parseStageText and pins the line, column and message of the
 * error, and that no bytes come with it. One test body serves three tables: header lines, layers
 * with their rows, and the start and goal rules. Each entry runs as a test of its own, named by
 * caseName. An error tied to a place gives the position of the offending word or cell, while one
 * that shows only when the text runs out gives 0:0.
 */
#include <gtest/gtest.h>

#include "stage_fixtures.h"
#include "stage/stage_text.h"
#include "support/case_name.h"

namespace {

// The text is a std::string so that a case can hold null bytes, as BinaryGarbage does by giving
// its length of 10.
struct ErrorCase {
    const char* name;
    std::string text;
    int line;  // 0: at the end of the text
    // Counted from 1 with the indent included: in "  .." the row starts at column 3.
    int column;
    std::string message;
};

// googletest finds this by the argument's namespace and prints the name instead of the struct's
// raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class TextError : public testing::TestWithParam<ErrorCase> {};

TEST_P(TextError, NamesTheLineColumnAndCause)
{
    const ParsedStage parsed = parseStageText(GetParam().text);
    // Stops the test when there is no error, since the lines below dereference it.
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, GetParam().line);
    EXPECT_EQ(parsed.error->column, GetParam().column);
    EXPECT_EQ(parsed.error->message, GetParam().message);
    EXPECT_TRUE(parsed.bytes.empty());
}

// A 2x1x1 stage around the line under test.
std::string header(const std::string& lines) { return "size 2 1 1\n" + lines; }
// Fills the whole grid of header(): start on 0,0,0, goal on 1,0,0, one row, one layer. Any row or
// layer line after it is therefore one too many.
const std::string kGoodLayer = "layer 0\nS*\n";

INSTANTIATE_TEST_SUITE_P(
    Header, TextError,
    testing::Values(
        ErrorCase{"EmptyText", "", 0, 0, "no 'size X Y Z' line"},
        ErrorCase{"OnlyComments", "; nothing\n\n", 0, 0, "no 'size X Y Z' line"},
        ErrorCase{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 1, 1, "expected 'size X Y Z' first"},
        ErrorCase{"RowBeforeSize", "  ..\n", 1, 3, "expected 'size X Y Z' first"},
        ErrorCase{"LayerBeforeSize", "layer 0\n", 1, 1, "expected 'size X Y Z' first"},
        ErrorCase{"UnknownWord", header("  colour 3\n"), 2, 3,
                  "unknown word 'colour': expected size, start, goal or layer"},
        ErrorCase{"TooFewNumbers", "size 2 1\n", 1, 9, "'size' takes 3 numbers"},
        ErrorCase{"TooManyNumbers", "size 2 1 1 1\n", 1, 12, "'size' takes 3 numbers"},
        ErrorCase{"NotANumber", "size 2 x 1\n", 1, 8, "expected a number, found 'x'"},
        ErrorCase{"NegativeNumber", "size 2 -1 1\n", 1, 8, "expected a number, found '-1'"},
        ErrorCase{"DimensionOver255", "size 2 256 1\n", 1, 8, "256 is over 255, the largest value of a stage file"},
        ErrorCase{"HugeNumber", "size 99999999999999999999 1 1\n", 1, 6,
                  "99999999999999999999 is over 255, the largest value of a stage file"},
        ErrorCase{"ZeroDimension", "size 2 1 0\n", 1, 10, "a dimension must be at least 1"},
        ErrorCase{"MoreCellsThanTheGameHolds", "size 40 40 41\n", 1, 6,
                  "40x40x41 is 65600 cells, over the 64000 the game holds"},
        ErrorCase{"SecondSize", header("size 2 1 1\n"), 2, 1, "a second 'size' line; the first is line 1"},
        ErrorCase{"StartOver255", header("start 0 0 300\n"), 2, 11,
                  "300 is over 255, the largest value of a stage file"},
        ErrorCase{"GoalOutsideTheGrid", header("goal 2 0 0\n"), 2, 6, "goal 2,0,0 is outside the 2x1x1 grid"},
        ErrorCase{"SecondStartLine", header("start 5 5 5\nstart 0 0 0\n"), 3, 1,
                  "a second start; the first is on line 2"},
        ErrorCase{"StartLineAfterTheLayers", header(kGoodLayer + "start 0 0 0\n"), 4, 1,
                  "'start' belongs in the header, before layer 0"}),
    caseName);

// Missing rows are noticed at the next layer line if there is one, otherwise at the end of the
// text. A long row is reported at its first surplus cell, a short one just past its last: "  S"
// gives column 4. A line starting with a lowercase letter is taken for a word, so "r*" is an
// unknown word, while "Sx" is a row with an unknown cell.
INSTANTIATE_TEST_SUITE_P(
    Layers, TextError,
    testing::Values(
        ErrorCase{"RowBeforeTheFirstLayer", header("S*\n"), 2, 1, "expected 'layer 0' before the first row"},
        ErrorCase{"NoLayers", header(""), 0, 0, "the text ends after 0 of the 1 layers"},
        ErrorCase{"LayerOutOfOrder", "size 2 1 2\nlayer 1\n", 2, 7, "expected layer 0"},
        ErrorCase{"LayerWithoutNumber", header("layer\n"), 2, 6, "'layer' takes 1 number"},
        ErrorCase{"OneLayerTooMany", header(kGoodLayer + "layer 1\n..\n"), 4, 1, "one layer too many: the grid has 1"},
        ErrorCase{"TooFewLayers", "size 2 1 2\nlayer 0\nS*\n", 0, 0, "the text ends after 1 of the 2 layers"},
        ErrorCase{"TooFewRowsBeforeTheNextLayer", "size 2 2 2\nlayer 0\nS*\nlayer 1\n", 4, 1,
                  "layer 0 has 1 of its 2 rows"},
        ErrorCase{"TooFewRowsAtTheEnd", "size 2 2 1\nlayer 0\nS*\n", 0, 0, "layer 0 has 1 of its 2 rows"},
        ErrorCase{"OneRowTooMany", header(kGoodLayer + " ..\n"), 4, 2, "one row too many: layer 0 has 1"},
        ErrorCase{"RowTooLong", header("layer 0\n  S*#\n"), 3, 5, "the row is longer than the grid's 2 cells"},
        ErrorCase{"RowTooShort", header("layer 0\n  S\n"), 3, 4, "the row has 1 of the grid's 2 cells"},
        ErrorCase{"SpaceInARow", header("layer 0\nS *\n"), 3, 2, "a row holds no spaces"},
        ErrorCase{"UnknownCell", header("layer 0\nSx\n"), 3, 2, "'x' is not a cell: use ., #, R, G, B, S or *"},
        ErrorCase{"LowercaseRowReadsAsAWord", header("layer 0\nr*\n"), 3, 1,
                  "unknown word 'r*': expected size, start, goal or layer"},
        ErrorCase{"ControlByteInARow", header("layer 0\nS\x01\n"), 3, 2,
                  "byte 0x01 is not a cell: use ., #, R, G, B, S or *"},
        ErrorCase{"HighByteInARow", header("layer 0\n\xc3\xa9*\n"), 3, 1,
                  "byte 0xc3 is not a cell: use ., #, R, G, B, S or *"}),
    caseName);

// Marks and header lines count together, and the error stands at the second one and names the line
// of the first. That holds even when both name the same cell: in GoalMarkAndGoalLine the mark is
// on 0,0,0, just as the header line says.
INSTANTIATE_TEST_SUITE_P(StartAndGoal, TextError,
                         testing::Values(ErrorCase{"TwoStartMarks", "size 2 1 2\nlayer 0\nS*\nlayer 1\n.S\n", 5, 2,
                                                   "a second start; the first is on line 3"},
                                         ErrorCase{"TwoGoalMarks", header("layer 0\n**\nstart 0 0 0\n"), 3, 2,
                                                   "a second goal; the first is on line 3"},
                                         ErrorCase{"StartMarkAndStartLine", header("start 0 0 0\nlayer 0\n*S\n"), 4, 2,
                                                   "a second start; the first is on line 2"},
                                         ErrorCase{"GoalMarkAndGoalLine", header("goal 0 0 0\nlayer 0\n*S\n"), 4, 1,
                                                   "a second goal; the first is on line 2"},
                                         ErrorCase{"NoStart", header("layer 0\n.*\n"), 0, 0,
                                                   "no start: mark a cell S or write 'start X Y Z' before layer 0"},
                                         ErrorCase{"NoGoal", header("layer 0\nS.\n"), 0, 0,
                                                   "no goal: mark a cell * or write 'goal X Y Z' before layer 0"}),
                         caseName);

}  // namespace
