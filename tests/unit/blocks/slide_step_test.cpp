/*
 * Checks how slideStep carries a block sideways into the neighbouring cell and decides there
 * whether it rests or falls. The block stays in its source record, with only the centre moving,
 * until the step that crosses over; then the target record takes it and the source is emptied. The
 * tests therefore keep calling with the source's index and look at the target only after the last
 * step. One test goes through blockPass instead, to cover the order in which cells are visited.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blocks/block_speed.h"
#include "support/case_name.h"
#include "support/column_stage.h"

namespace {

// Neighbouring centres are 2 units apart and a step covers kSlideSpeed: 22 steps leave the block
// in its own cell and the next one moves it over.
constexpr int kSlideMovesPerCell = 23;

// A green block at (1, 1, 0) on a floor, free on all four sides.
const std::vector<std::string> kBlockOnAFloor = {"...|.g.|...", "###|###|###"};

struct DirectionCase {
    const char* name;
    int32_t slideDir;
    // The cell (tx, ty, 0) is where the block has to arrive.
    int32_t tx;
    int32_t ty;
    Vec3f firstMove;
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class SlideDirections : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(SlideDirections, CrossIntoTheNeighbourOnTheTwentyThirdMove)
{
    const DirectionCase& c = GetParam();
    ColumnStage s(kBlockOnAFloor);
    // This refers to the record at (1, 1, 0), not to the block as such: after the crossing it
    // shows the emptied source cell, which the last three checks rely on.
    Cell& block = s.cell(1, 1, 0);
    const int32_t index = cellIndex(s.game.grid.dims, 1, 1, 0);
    block.slideDir = c.slideDir;
    slideStep(s.game, index);
    EXPECT_EQ(block.centre, (Vec3f{2.0f, 2.0f, 0.0f} + c.firstMove));
    // Together with the step above this makes 22, one short of the crossing.
    for (int i = 1; i < kSlideMovesPerCell - 1; ++i) {
        slideStep(s.game, index);
    }
    EXPECT_EQ(block.pushable, 1);
    EXPECT_EQ(s.cell(c.tx, c.ty, 0).occupied, 0);
    slideStep(s.game, index);

    const Cell& target = s.cell(c.tx, c.ty, 0);
    EXPECT_EQ(target.occupied, 1);
    EXPECT_EQ(target.pushable, 1);
    EXPECT_EQ(target.falls, 1);
    EXPECT_EQ(target.slideDir, kSlideAtRest);
    EXPECT_EQ(target.fallState, -1) << "the floor holds it up";
    // The arriving block takes the target's exact centre, so no overshoot from the 23 steps is
    // carried along.
    EXPECT_EQ(target.centre, (Vec3f{2.0f * static_cast<float>(c.tx), 2.0f * static_cast<float>(c.ty), 0.0f}));
    EXPECT_EQ(block.occupied, 0);
    EXPECT_EQ(block.slideDir, kSlideAtRest);
    EXPECT_EQ(block.centre, (Vec3f{2.0f, 2.0f, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SlideDirections,
                         ::testing::Values(DirectionCase{"PlusX", kSlidePlusX, 2, 1, {kSlideSpeed, 0.0f, 0.0f}},
                                           DirectionCase{"MinusX", kSlideMinusX, 0, 1, {-kSlideSpeed, 0.0f, 0.0f}},
                                           DirectionCase{"PlusY", kSlidePlusY, 1, 2, {0.0f, kSlideSpeed, 0.0f}},
                                           DirectionCase{"MinusY", kSlideMinusY, 1, 0, {0.0f, -kSlideSpeed, 0.0f}}),
                         caseName);

struct CodeCase {
    const char* name;
    int32_t slideDir;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name << " (slideDir " << c.slideDir << ")"; }

class SlideCodes : public ::testing::TestWithParam<CodeCase> {};

// Runs as many steps as a real slide needs to cross a cell, so even a slow drift under one of
// these codes would show.
TEST_P(SlideCodes, ThatNameNoDirectionMoveNothing)
{
    ColumnStage s(kBlockOnAFloor);
    Cell& block = s.cell(1, 1, 0);
    block.slideDir = GetParam().slideDir;
    for (int i = 0; i < kSlideMovesPerCell; ++i) {
        slideStep(s.game, cellIndex(s.game.grid.dims, 1, 1, 0));
    }
    EXPECT_EQ(block.centre, (Vec3f{2.0f, 2.0f, 0.0f}));
    EXPECT_EQ(block.occupied, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlideCodes,
                         ::testing::Values(CodeCase{"AtRest", kSlideAtRest}, CodeCase{"Zero", 0},
                                           CodeCase{"PastTheLast", 5}),
                         caseName);

struct SupportCase {
    const char* name;
    std::vector<std::string> layers;  // a green block at x 0 slides to x 1
    std::optional<std::array<int, 3>> goal;
    bool belowFalling;
    // Expected in the target after the crossing: 1 when it starts to fall, -1 when it is held up.
    int32_t fallState;
};

void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.name; }

class SlideSupport : public ::testing::TestWithParam<SupportCase> {};

TEST_P(SlideSupport, TheTargetFallsUnlessTheCellBelowHoldsItUp)
{
    const SupportCase& c = GetParam();
    ColumnStage s(c.layers, {0, 1, 0}, c.goal);
    // Blocks on the stage start at rest, so the one below has to be set falling by hand before the
    // slide.
    if (c.belowFalling) {
        s.cell(1, 0, 1).fallState = 1;
    }
    s.cell(0, 0, 0).slideDir = kSlidePlusX;
    for (int i = 0; i < kSlideMovesPerCell; ++i) {
        slideStep(s.game, 0);
    }
    // An empty cell also has fallState -1, so without this check a slide that never arrived would
    // pass the supported cases.
    ASSERT_EQ(s.cell(1, 0, 0).pushable, 1);
    EXPECT_EQ(s.cell(1, 0, 0).fallState, c.fallState);
}

// Plain blocks, the goal cell and loose blocks at rest hold the target up. A gap, a block that is
// itself falling and the lack of any layer below do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlideSupport,
    ::testing::Values(SupportCase{"OverAPlainBlock", {"g.", "##"}, std::nullopt, false, -1},
                      SupportCase{"OverAGap", {"g.", "#."}, std::nullopt, false, 1},
                      SupportCase{"OverTheGoalCell", {"g.", "#."}, std::array<int, 3>{1, 0, 1}, false, -1},
                      SupportCase{"OverALooseBlockAtRest", {"g.", "#g", "##"}, std::nullopt, false, -1},
                      SupportCase{"OverAFallingBlock", {"g.", "#g", "#."}, std::nullopt, true, 1},
                      SupportCase{"InTheBottomLayer", {"g."}, std::nullopt, false, 1}),
    caseName);

// The pass in which the block crosses from index 0 to index 1 still has index 1 to visit. The
// arrived block must be at rest by then, or it would be moved a second time and end past x = 2.
TEST(SlideInTheBlockPass, TheTargetVisitedLaterInThePassStaysWhereItArrived)
{
    ColumnStage s({"g.", "##"});
    s.cell(0, 0, 0).slideDir = kSlidePlusX;
    for (int i = 0; i < kSlideMovesPerCell; ++i) {
        blockPass(s.game, GroundContact{});
    }
    EXPECT_EQ(s.cell(1, 0, 0).centre.x, 2.0f);
    EXPECT_EQ(s.cell(0, 0, 0).occupied, 0);
}

}  // namespace
