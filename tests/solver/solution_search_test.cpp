/*
 * Runs searchSolution on small stage files and checks both the way it finds and how it ends when
 * there is none. Each entry of kCases goes through three tests: a full search, one without the
 * mechanic the stage needs, and one cut off by a limit of a single state. A last test gives it a
 * file too short to be a stage.
 */
#include "solver/solution_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/stage_rows.h"
#include "support/test_name.h"
#include "world/stage_file.h"

namespace {

// One-cell-wide stages along y; each names the moves of its shortest way.
// A walk into a green block pushes it and follows it into its cell.
struct SearchCase {
    std::string name;
    // Layers run from the top down and '|' steps along y, so a goal at z 0 is one level above a
    // start at z 1.
    std::vector<std::string> layers;
    std::array<int, 3> start;
    std::array<int, 3> goal;
    std::vector<std::string> shortest;
    Without without;  // a mechanic the stage cannot be finished without
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

// In the green block stage the first w pushes the block from y 1 to y 2, the second drops it into
// the hole at y 3, the third takes the ball onto it and jw climbs to the goal.
const std::vector<SearchCase> kCases = {
    {"a step up needs a jump", {".|.|.|.", ".|.|#|#", "#|#|#|#"}, {0, 0, 1}, {0, 3, 0}, {"w", "jw", "w"}, {{}, true}},
    {"a red door under a lintel is walked through once broken",
     {".|.|#|.", ".|.|r|.", "#|#|#|#"},
     {0, 0, 1},
     {0, 3, 1},
     {"w", "w", "w", "w"},
     {{kRedBlock}, false}},
    {"a green block pushed into the hole makes the step to the far side",
     {".|.|.|.|.", ".|g|.|.|#", "#|#|#|.|#", ".|.|.|#|#"},
     {0, 0, 1},
     {0, 4, 0},
     {"w", "w", "w", "jw"},
     {{kGreenBlock}, false}},
    {"an elevator lifts the ball two levels",
     {".|.|.", ".|.|#", ".|.|#", "#|b|#"},
     {0, 0, 2},
     {0, 2, 0},
     {"w", "w"},
     {{kBlueBlock}, false}},
};

std::vector<std::string> names(const std::vector<Move>& moves)
{
    std::vector<std::string> result;
    for (const Move move : moves) {
        result.emplace_back(moveName(move));
    }
    return result;
}

class SolutionSearchTest : public testing::TestWithParam<SearchCase> {
protected:
    std::filesystem::path stageFile(const SearchCase& c)
    {
        folder_.write("stage.dat", stageRows(c.layers, c.start, c.goal));
        return folder_.path() / "stage.dat";
    }

    SearchResult search(const SearchCase& c, const Without& without, size_t maxStates = 1000)
    {
        std::string error;
        SearchResult result = searchSolution(stageFile(c), without, maxStates, error);
        // A refused file has no solution either, so without this check a broken stage could pass
        // for an unsolvable one.
        EXPECT_EQ(error, "");
        return result;
    }

private:
    TempFolder folder_;
};

TEST_P(SolutionSearchTest, FindsTheShortestWay)
{
    const SearchResult result = search(GetParam(), {});
    ASSERT_TRUE(result.solution.has_value());
    EXPECT_EQ(names(*result.solution), GetParam().shortest);
}

TEST_P(SolutionSearchTest, TriesEveryStateWithoutTheMechanic)
{
    const SearchResult result = search(GetParam(), GetParam().without);
    EXPECT_FALSE(result.solution.has_value());
    // Tells a search that ran out of states from one that stopped at its limit.
    EXPECT_TRUE(result.complete);
    EXPECT_GT(result.states, 0u);
}

TEST_P(SolutionSearchTest, GivesUpPastTheStateLimit)
{
    // With the mechanic left out there is no goal to find, so only the limit can end the search
    // early.
    const SearchResult result = search(GetParam(), GetParam().without, 1);
    EXPECT_FALSE(result.solution.has_value());
    EXPECT_FALSE(result.complete);
}

INSTANTIATE_TEST_SUITE_P(Stages, SolutionSearchTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SearchCase>& testCase) {
                             return asTestName(testCase.param.name);
                         });

TEST(SolutionSearch, RefusesAFileItCannotBuild)
{
    TempFolder folder;
    folder.write("short.dat", std::vector<int>{2, 2});
    std::string error;
    const SearchResult result = searchSolution(folder.path() / "short.dat", {}, 10, error);
    EXPECT_NE(error, "");
    EXPECT_FALSE(result.solution.has_value());
}

}  // namespace
