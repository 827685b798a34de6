/*
 * Feeds checkStage the raw bytes of stage files and compares the whole list of findings, so a
 * missing, extra, reworded or reordered finding fails the case. One parameterised test serves two
 * groups: Header covers dimensions, start, goal and capacity, Cells covers what follows them. A
 * refusal and warnings can come from the same file, and the refusal is then expected first.
 */
#include "stage/stage_check.h"

#include <gtest/gtest.h>

#include "stage_fixtures.h"
#include "support/case_name.h"

// Found by argument lookup, so it lives beside StageFinding.
void PrintTo(const StageFinding& f, std::ostream* os)
{
    *os << (f.kind == FindingKind::Refusal ? "refused: " : "warning: ") << f.text;
}

namespace {

struct CheckCase {
    const char* name;
    // Three dimensions, three start and three goal coordinates, then one type value per cell with
    // x running fastest, then y, then z.
    StageBytes bytes;
    std::vector<StageFinding> findings;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, ListsEveryFindingInOrder) { EXPECT_EQ(GetParam().findings, checkStage(GetParam().bytes)); }

constexpr FindingKind kRefused = FindingKind::Refusal;
constexpr FindingKind kWarning = FindingKind::Warning;

// 41 unknown type values in a row, so that the list is cut short.
StageBytes manyUnknownTypes()
{
    // Cell 0 keeps the known type 0, which leaves 40 cells of type 9: 20 are listed and the
    // message ends with "and 20 more".
    return generatedStage(41, 1, 1, {0, 0, 0}, {0, 0, 0}, [](int n) { return n == 0 ? 0 : 9; });
}

std::string firstTwentyUnknown()
{
    std::string list;
    // Starts at 1 because cell 0 is not unknown. Each entry brings its own leading space, so the
    // list joins straight onto "at".
    for (int x = 1; x <= kListedUnknownCells; ++x) {
        list += " " + std::to_string(x) + ",0,0 (9)";
    }
    return list;
}

// A missing or zero dimension is the sole finding, even with bytes left after the header, while a
// missing goal still lets the cells be counted. The capacity is tested on both sides: 40x40x40 is
// exactly 64000 cells and passes, 41x40x40 is 65600 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Header, Check,
    testing::Values(
        CheckCase{"Clean", {2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}, {}},
        CheckCase{"StartOutsideTheGridIsFine", {1, 1, 1, 250, 3, 1, 0, 0, 0, 0}, {}},
        CheckCase{"EmptyFile", {}, {{kRefused, "dimensions missing: the file has only 0 bytes"}}},
        CheckCase{"TwoBytes", {3, 3}, {{kRefused, "dimensions missing: the file has only 2 bytes"}}},
        CheckCase{"ZeroDimension", {3, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}, {{kRefused, "a dimension is 0 (3x0x1)"}}},
        CheckCase{"GoalMissing",
                  {1, 1, 1, 0, 0, 0, 0},
                  {{kRefused, "goal missing: the file ends after 7 header bytes"},
                   {kWarning, "truncated after 0 of 1 cells"}}},
        CheckCase{
            "GoalOutsideOnZ", {2, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0}, {{kRefused, "goal 0,0,1 is outside the 2x1x1 grid"}}},
        CheckCase{"AtTheCapacity", generatedStage(40, 40, 40, {0, 0, 0}, {39, 39, 39}, [](int) { return 1; }), {}},
        CheckCase{"OverTheCapacity",
                  {41, 40, 40, 0, 0, 0, 0, 0, 0},
                  {{kRefused, "too large: 41x40x40 is 65600 cells, over the 64000 the game holds"},
                   {kWarning, "truncated after 0 of 65600 cells"}}}),
    caseName);

// Warnings come in the order truncated, unknown types, trailing bytes. In
// UnknownTypesNameTheirCells the value 5 is cell 5 of a 2x2x2 grid, which is 1 + 2 * (0 + 2 * 1),
// hence 1,0,1. A truncated file still has the cells it does hold checked for unknown types.
INSTANTIATE_TEST_SUITE_P(
    Cells, Check,
    testing::Values(
        CheckCase{"TruncatedAfterK", {2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {{kWarning, "truncated after 3 of 4 cells"}}},
        CheckCase{"HeaderOnly", {2, 1, 2, 0, 0, 0, 1, 0, 0}, {{kWarning, "truncated after 0 of 4 cells"}}},
        CheckCase{"UnknownTypesNameTheirCells",
                  {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 255, 1},
                  {{kWarning, "unknown type values, empty in the game, at 1,0,1 (5) 0,1,1 (255)"}}},
        CheckCase{"ManyUnknownTypesAreCutShort",
                  manyUnknownTypes(),
                  {{kWarning, "unknown type values, empty in the game, at" + firstTwentyUnknown() + " and 20 more"}}},
        CheckCase{"TrailingBytes",
                  {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7},
                  {{kWarning, "trailing bytes after the last cell: 3"}}},
        CheckCase{"TruncatedWithAnUnknownType",
                  {3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 6},
                  {{kWarning, "truncated after 2 of 3 cells"},
                   {kWarning, "unknown type values, empty in the game, at 1,0,0 (6)"}}},
        CheckCase{"RefusedAndWarned",
                  {1, 1, 1, 0, 0, 0, 3, 0, 0, 8, 0},
                  {{kRefused, "goal 3,0,0 is outside the 1x1x1 grid"},
                   {kWarning, "unknown type values, empty in the game, at 0,0,0 (8)"},
                   {kWarning, "trailing bytes after the last cell: 1"}}}),
    caseName);

}  // namespace
