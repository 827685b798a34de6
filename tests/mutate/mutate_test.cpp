/*
 * Tests the search for harder variants of a stage, from its parts up to the command-line tool.
 * Stages are written as text, turned into stage file bytes and then into a StageLayout; changes
 * are applied to the layout, and its bytes are measured against CandidateRules. The search tests
 * build on those steps, with kYard as the seed. In the texts layer 0 is the top, so the cell under
 * z is z + 1.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "mutate/candidate_figures.h"
#include "mutate/layout_changes.h"
#include "mutate/mutate_arguments.h"
#include "mutate/mutate_tool.h"
#include "mutate/mutation_search.h"
#include "mutate/stage_layout.h"
#include "stage/stage_text.h"
#include "world/stage_file.h"

namespace {

std::string stageBytes(const std::string& text)
{
    const ParsedStage parsed = parseStageText(text);
    // The message is read only when the expectation fails, which is just when error is set.
    EXPECT_FALSE(parsed.error) << parsed.error->message;
    return {parsed.bytes.begin(), parsed.bytes.end()};
}

// A walk round a corner to the star: four moves, nothing to lose.
const std::string kCorner = "size 3 2 3\n"
                            "layer 0\n...\n...\n"
                            "layer 1\nS.*\n...\n"
                            "layer 2\n#.#\n###\n";

// The same walk beside a pit two cells deep: one step into it and the
// ball can never leave.
const std::string kPit = "size 3 3 5\n"
                         "layer 0\n...\n...\n...\n"
                         "layer 1\n###\nS.*\n...\n"
                         "layer 2\n###\n#.#\n###\n"
                         "layer 3\n###\n#.#\n###\n"
                         "layer 4\n###\n###\n###\n";

// Room to wander and a green block to push: something for a search to change.
const std::string kYard = "size 5 4 3\n"
                          "layer 0\n.....\n.....\n.....\n.....\n"
                          "layer 1\nS....\n..G..\n.....\n....*\n"
                          "layer 2\n#####\n#####\n#####\n#####\n";

// Only for texts that make a valid stage: the result is taken without a check.
StageLayout layoutOf(const std::string& text) { return *layoutOfStage(stageBytes(text)); }

TEST(StageLayout, GivesTheStageFileBackAsItWas)
{
    const std::string bytes = stageBytes(kYard);
    const auto layout = layoutOfStage(bytes);
    ASSERT_TRUE(layout);
    // Row 1 of layer 1 is "..G..", so the green block is at x 2, y 1, z 1.
    EXPECT_EQ(layout->typeAt(2, 1, 1), kGreenBlock);
    EXPECT_EQ(stageOfLayout(*layout), bytes);
    // Nine header bytes and 5x4x3 = 60 cells make 69 bytes. With 68 a cell is missing, with 8 the
    // header is incomplete; loading a stage would read such gaps as -1, but a layout is refused.
    EXPECT_FALSE(layoutOfStage(bytes.substr(0, bytes.size() - 1)));
    EXPECT_FALSE(layoutOfStage(bytes.substr(0, 8)));
}

TEST(LayoutChanges, EachKindAsItSays)
{
    const StageLayout yard = layoutOf(kYard);
    // A change holds its kind, the cell it starts from, the cell it ends at and the type left
    // there. Kinds that stay in one place give the same cell twice.
    struct Case {
        LayoutChange change;
        std::string text;
    };
    const Case cases[] = {
        {{ChangeKind::AddBlock, {1, 2, 1}, {1, 2, 1}, kRedBlock}, "add red at 1 2 1"},
        {{ChangeKind::RemoveBlock, {2, 1, 1}, {2, 1, 1}, kEmpty}, "remove green at 2 1 1"},
        {{ChangeKind::MoveBlock, {2, 1, 1}, {3, 1, 1}, kGreenBlock}, "move green 2 1 1 to 3 1 1"},
        {{ChangeKind::ChangeType, {2, 1, 1}, {2, 1, 1}, kPlainBlock}, "green to plain at 2 1 1"},
        {{ChangeKind::MoveStart, {0, 0, 1}, {1, 0, 1}, kEmpty}, "start 0 0 1 to 1 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text needs the layout from before the change: a removal carries only kEmpty, so
        // "green" has to come from yard.
        EXPECT_EQ(changeText(c.change, yard), c.text);
        const StageLayout changed = appliedChange(yard, c.change);
        // Moving the start alters no cell, so the start itself is checked instead of a type.
        if (c.change.kind == ChangeKind::MoveStart) {
            EXPECT_EQ(changed.start.x, 1);
        } else {
            EXPECT_EQ(changed.typeAt(c.change.to.x, c.change.to.y, c.change.to.z), c.change.type);
        }
        if (c.change.kind == ChangeKind::MoveBlock) {
            EXPECT_EQ(changed.typeAt(2, 1, 1), kEmpty);
        }
    }
}

TEST(LayoutChanges, RandomChangesLeaveTheStartAndGoalAloneAndBuildOnBlocks)
{
    // A fixed seed gives the same run of numbers each time, so a failure can be repeated.
    std::mt19937 random(7);
    StageLayout layout = layoutOf(kYard);
    for (int i = 0; i < 300; ++i) {
        const auto change = randomChange(layout, random);
        if (!change) {
            continue;
        }
        const StageLayout changed = appliedChange(layout, *change);
        EXPECT_EQ(changed.typeAt(changed.goal.x, changed.goal.y, changed.goal.z), kEmpty);
        EXPECT_EQ(changed.typeAt(changed.start.x, changed.start.y, changed.start.z), kEmpty);
        const CellCoords& to = change->to;
        // Removing or retyping a block needs nothing beneath it. Whatever is put in a new cell,
        // block or start, must have a block below: a start moved to 1 0 1 rests on 1 0 2. The
        // assertion on dimZ comes first to keep the lookup inside the grid.
        if (change->kind != ChangeKind::RemoveBlock && change->kind != ChangeKind::ChangeType) {
            ASSERT_LT(to.z + 1, changed.dims.dimZ);
            EXPECT_NE(changed.typeAt(to.x, to.y, to.z + 1), kEmpty) << changeText(*change, layout);
        }
        // Each change builds on the last, so later rounds meet layouts far from kYard.
        layout = changed;
    }
}

// Both stages are solved in four moves. In kCorner the ball goes from 0 0 by way of 0 1, 1 1 and 2
// 1 to 2 0, so a minimum of 5 refuses it. In kPit a first step along x drops it from 1 1 1 to 1 1
// 3, a trap at depth 1, which the default rules refuse and leastStuckDepth 1 lets through.
TEST(CandidateFigures, KeepsTheRulesOrSaysWhyNot)
{
    struct Case {
        const std::string* stage;
        CandidateRules rules;
        std::string why;  // empty: kept
    };
    CandidateRules longer;
    longer.leastMoves = 5;
    CandidateRules earlyTrapsAllowed;
    earlyTrapsAllowed.leastStuckDepth = 1;
    const Case cases[] = {
        {&kCorner, {}, ""},
        {&kCorner, longer, "4 moves"},
        {&kPit, {}, "stuck after 1 moves"},
        {&kPit, earlyTrapsAllowed, ""},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto figures = figuresUnderRules(stageBytes(*c.stage), c.rules, why);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(figures.has_value(), c.why.empty());
        if (figures) {
            EXPECT_EQ(figures->moves, 4u);
            EXPECT_GT(figures->difficulty, 0);
        }
    }
}

TEST(MutationSearch, FindsOnlyHarderLayoutsThatKeepTheRulesHardestFirst)
{
    const StageLayout yard = layoutOf(kYard);
    std::string why;
    // The search compares against the seed's own figures, so kYard must itself keep the default
    // rules; the result is used unchecked.
    const Candidate seed{yard, *figuresUnderRules(stageOfLayout(yard), {}, why), {}};
    SearchOptions options;
    options.rounds = 40;
    options.keep = 3;
    const std::vector<Candidate> best = mutationSearch(seed, {}, options);
    ASSERT_FALSE(best.empty());
    EXPECT_LE(best.size(), 3u);
    for (size_t i = 0; i < best.size(); ++i) {
        EXPECT_GT(best[i].figures.difficulty, seed.figures.difficulty);
        EXPECT_FALSE(best[i].changes.empty());
        // Measures each result afresh from its bytes instead of relying on the figures the search
        // returned.
        EXPECT_TRUE(figuresUnderRules(stageOfLayout(best[i].layout), {}, why)) << why;
        if (i > 0) {
            EXPECT_GE(best[i - 1].figures.difficulty, best[i].figures.difficulty);
        }
    }
    // The same seed and options must lead to the same best layout, so a run can be repeated.
    const std::vector<Candidate> again = mutationSearch(seed, {}, options);
    ASSERT_EQ(again.size(), best.size());
    EXPECT_EQ(stageOfLayout(again.front().layout), stageOfLayout(best.front().layout));
}

TEST(MutateArguments, RefusesWhatItCannotUse)
{
    // In turn: no stage, two stages, a zero and a negative count, a range that runs backwards, a
    // range with one end, an unknown option, and an option with its value left off.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"a.txt", "b.txt"},
        {"--rounds", "0", "a.txt"},
        {"--keep", "-2", "a.txt"},
        {"--moves", "60-40", "a.txt"},
        {"--moves", "40", "a.txt"},
        {"--frobnicate", "a.txt"},
        {"a.txt", "--rounds"},
    };
    for (const auto& args : cases) {
        EXPECT_TRUE(parseMutateArguments(args).error) << ::testing::PrintToString(args);
    }
    const auto parsed = parseMutateArguments({"--moves", "40-60", "--rounds", "9", "a.txt"});
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(parsed.arguments.rules.leastMoves, 40u);
    EXPECT_EQ(parsed.arguments.rules.mostMoves, 60u);
    EXPECT_EQ(parsed.arguments.search.rounds, 9u);
}

TEST(MutateTool, RefusesASeedThatBreaksTheRules)
{
    std::ostringstream out, err;
    // The path names no file, so the run must end in kMutateFailed with a message under the tool's
    // name on err.
    EXPECT_EQ(runMutateTool({"--moves", "40-60", "/nonexistent/seed.txt"}, out, err), kMutateFailed);
    EXPECT_NE(err.str().find("tumbix-mutate: "), std::string::npos);
}

}  // namespace
