#include "solver/stage_survey.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "solver/solution_search.h"
#include "solver/stage_player.h"
#include "support/stage_rows.h"

namespace {

std::string bytesOf(const std::vector<int>& values) { return std::string(values.begin(), values.end()); }

// A path along x 0 to the goal, with a pit two cells deep beside it at
// (1, 1): a ball that walks into the pit can never climb out.
const std::string kPitStage = bytesOf(
    stageRows({"...|...|...|...", "###|#.#|###|###", "###|#.#|###|###", "###|###|###|###"}, {0, 0, 0}, {{0, 3, 0}}));

// Two jumps end on a block in the top layer, where the ball stands above
// the grid and never comes down.
const std::string kBeamStage = bytesOf(stageRows({".|.|#|.", ".|#|#|.", "#|#|#|."}, {0, 0, 0}, {{0, 3, 0}}));

// A green block pushed into the hole fills it, and falling is how it gets
// there.
const std::string kHoleStage =
    bytesOf(stageRows({".|.|.|.|.", ".|g|.|.|#", "#|#|#|.|#", ".|.|.|#|#"}, {0, 0, 1}, {{0, 4, 0}}));

// An open floor of 3 by 3, the goal in the far corner: 6 shortest ways.
const std::string kSquareStage = bytesOf(stageRows({"...|...|...", "###|###|###"}, {0, 0, 0}, {{2, 2, 0}}));

// A pit two cells long and two deep beside the path: the ball in it can
// roll from one end to the other but never climb out.
const std::string kTrenchStage = bytesOf(
    stageRows({"...|...|...|...", "###|#.#|#.#|###", "###|#.#|#.#|###", "###|###|###|###"}, {0, 0, 0}, {{0, 3, 0}}));

std::vector<std::string> names(const std::vector<Move>& moves)
{
    std::vector<std::string> result;
    for (const Move move : moves) {
        result.push_back(moveName(move));
    }
    return result;
}

// For stages that must be accepted; a test of a refused stage calls surveyStage itself, since any
// error fails here.
StageSurvey survey(const std::string& stage, SurveyOptions options = {})
{
    std::string error;
    StageSurvey result = surveyStage(stage, options, error);
    EXPECT_EQ(error, "");
    return result;
}

TEST(StageSurvey, CountsTheStatesTheGoalCannotBeReachedFrom)
{
    const StageSurvey result = survey(kPitStage);
    ASSERT_TRUE(result.solution.has_value());
    EXPECT_EQ(names(*result.solution), (std::vector<std::string>{"w", "w", "w"}));
    EXPECT_TRUE(result.complete);
    // The stage has 3 by 4 columns, and leaving out the goal's makes 11: ten cells at floor level
    // and the bottom of the pit. The pit's bottom is the one dead state.
    EXPECT_EQ(result.reachable, 11u);
    EXPECT_EQ(result.dead, 1u);
    EXPECT_TRUE(result.noRest.empty());
}

TEST(StageSurvey, MeasuresWhatAPlayerMeets)
{
    struct Case {
        const char* name;
        std::string stage;
        size_t alive;
        size_t dead;
        double losingShare;
        size_t stuck;
        std::optional<uint32_t> stuckDepth;
        uint64_t shortestPaths;
    };
    const std::vector<Case> cases = {
        // The four cells around the pit lose; the pit is two moves away.
        {"pit", kPitStage, 10, 1, 0.4, 1, 2u, 1},
        {"square", kSquareStage, 8, 0, 0.0, 0, std::nullopt, 6},
        // Six cells beside the trench; in it the ball still moves.
        {"trench", kTrenchStage, 9, 2, 6.0 / 9.0, 0, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        const StageSurvey result = survey(c.stage);
        ASSERT_TRUE(result.measures.has_value()) << c.name;
        const StageMeasures& m = *result.measures;
        EXPECT_EQ(m.alive, c.alive) << c.name;
        EXPECT_EQ(m.dead, c.dead) << c.name;
        EXPECT_EQ(result.dead, c.dead) << c.name;
        EXPECT_DOUBLE_EQ(m.losingShare, c.losingShare) << c.name;
        EXPECT_EQ(m.stuck, c.stuck) << c.name;
        EXPECT_EQ(m.stuckDepth, c.stuckDepth) << c.name;
        EXPECT_EQ(m.shortestPaths, c.shortestPaths) << c.name;
    }
}

TEST(StageSurvey, GivesTheSameFiguresOnAnyNumberOfThreads)
{
    for (const std::string& stage : {kPitStage, kHoleStage}) {
        SurveyOptions one;
        one.threads = 1;
        SurveyOptions many;
        many.threads = 4;
        const StageSurvey a = survey(stage, one);
        const StageSurvey b = survey(stage, many);
        ASSERT_TRUE(a.solution && b.solution);
        // Comparing the moves and not just their number means that a tie between ways of equal
        // length must be settled alike on one thread and on four.
        EXPECT_EQ(names(*a.solution), names(*b.solution));
        EXPECT_EQ(a.reachable, b.reachable);
        EXPECT_EQ(a.dead, b.dead);
    }
}

TEST(StageSurvey, NamesTheMovesAfterWhichNothingComesToRest)
{
    const StageSurvey result = survey(kBeamStage);
    EXPECT_FALSE(result.solution.has_value());
    ASSERT_EQ(result.noRest.size(), 1u);
    // An entry holds all the moves from the start, the last being the one that does not end in
    // rest. The first jump climbs to y 1, the second onto the block at y 2.
    EXPECT_EQ(names(result.noRest.front()), (std::vector<std::string>{"jw", "jw"}));
}

TEST(StageSurvey, LeavesOutMovesInWhichABlockFalls)
{
    SurveyOptions options;
    options.without.falls = true;
    const StageSurvey result = survey(kHoleStage, options);
    EXPECT_FALSE(result.solution.has_value());
    EXPECT_TRUE(result.complete);
    // The same stage is solved with falls allowed, so it is the option that takes the solution
    // away.
    EXPECT_TRUE(survey(kHoleStage).solution.has_value());
}

TEST(StageSurvey, TriesOnlyForwardMovesWhenAsked)
{
    SurveyOptions options;
    options.forwardOnly = true;
    EXPECT_TRUE(survey(kPitStage, options).solution.has_value());
    // The goal one cell behind the start, back along -y.
    const std::string behind = bytesOf(stageRows({".|.", "#|#"}, {0, 1, 0}, {{0, 0, 0}}));
    // The only way to this goal is a step along -y, which the forward-only search leaves out and
    // the default one tries.
    EXPECT_FALSE(survey(behind, options).solution.has_value());
    EXPECT_TRUE(survey(behind).solution.has_value());
}

TEST(StageSurvey, StopsAtItsLimits)
{
    const std::atomic<bool> cancelled{true};
    struct Case {
        const char* name;
        std::function<void(SurveyOptions&)> limit;
        SurveyStop stop;
    };
    const std::vector<Case> cases = {
        {"states", [](SurveyOptions& o) { o.maxStates = 2; }, SurveyStop::States},
        {"memory", [](SurveyOptions& o) { o.maxBytes = 1; }, SurveyStop::Memory},
        {"time", [](SurveyOptions& o) { o.deadline = std::chrono::steady_clock::now(); }, SurveyStop::Time},
        {"cancel", [&](SurveyOptions& o) { o.cancel = &cancelled; }, SurveyStop::Cancelled},
    };
    for (const Case& c : cases) {
        SurveyOptions options;
        c.limit(options);
        const StageSurvey result = survey(kPitStage, options);
        EXPECT_EQ(result.stop, c.stop) << c.name;
        EXPECT_TRUE(result.capped) << c.name;
        EXPECT_FALSE(result.complete) << c.name;
        EXPECT_EQ(result.dead, 0u) << c.name;
        EXPECT_FALSE(result.measures.has_value()) << c.name;
        EXPECT_FALSE(stageDifficulty(result).has_value()) << c.name;
    }
}

TEST(StageSurvey, KeepsItsProgressForOthersToRead)
{
    SurveyProgress progress;
    SurveyOptions options;
    options.progress = &progress;
    const StageSurvey result = survey(kPitStage, options);
    EXPECT_EQ(progress.depth.load(), 5u) << "the deepest states, two moves past the goal's neighbour";
    EXPECT_LE(progress.states.load(), result.reachable);
}

TEST(StageSurvey, RefusesAStageTheGameRefuses)
{
    std::string error;
    surveyStage(bytesOf({2, 2}), {}, error);
    EXPECT_NE(error, "");
}

// The first way to the goal from a game in play, as the hint asks for it.
StageSurvey firstWayFrom(const Game& game, unsigned threads)
{
    SurveyOptions options;
    options.stopAtGoal = true;
    options.threads = threads;
    std::string error;
    StageSurvey result = surveyFromPlay(game, options, error);
    EXPECT_EQ(error, "");
    return result;
}

TEST(SurveyFromPlay, StartsFromTheStateOfPlay)
{
    auto grid = std::make_unique<Grid>();
    ASSERT_TRUE(readStageGrid(kPitStage, {}, *grid));
    StagePlayer player(*grid);
    ASSERT_EQ(settle(player.game, player.platform), MoveEnd::Rest);
    ASSERT_EQ(play(player.game, player.platform, {'w', false}), MoveEnd::Rest);

    const StageSurvey result = firstWayFrom(player.game, 2);
    ASSERT_TRUE(result.solution.has_value());
    EXPECT_EQ(names(*result.solution), (std::vector<std::string>{"w", "w"}));
}

TEST(SurveyFromPlay, FindsNothingFromADeadState)
{
    auto grid = std::make_unique<Grid>();
    ASSERT_TRUE(readStageGrid(kPitStage, {}, *grid));
    StagePlayer player(*grid);
    settle(player.game, player.platform);
    play(player.game, player.platform, {'w', false});
    ASSERT_EQ(play(player.game, player.platform, {'a', false}), MoveEnd::Rest);

    const StageSurvey result = firstWayFrom(player.game, 1);
    EXPECT_FALSE(result.solution.has_value());
    EXPECT_TRUE(result.complete);
}

}  // namespace
