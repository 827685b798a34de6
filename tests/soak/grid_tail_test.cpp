/*
 * Checks the watch on the grid records that lie past the cells of the current stage: keepTail
 * copies them, and tailChange later compares the grid with that copy and names a record that
 * differs. The copy has to be taken after the load and before whatever is being watched, since a
 * later copy would already hold the change.
 */
#include <gtest/gtest.h>

#include "soak/grid_tail.h"
#include "support/scenario.h"

namespace {

// A 3x2x1 stage: six cells, so the records from 6 on are past the grid.
const std::vector<int> kStage = {3, 2, 1, 0, 0, 0, 2, 1, 0, 1, 1, 1, 1, 1, 0};

TEST(GridTail, PlayLeavesTheRecordsPastTheGridAsTheLoadLeftThem)
{
    Scenario scenario;
    scenario.loadStage(kStage, GameState::OpenedStage);
    const GridTail tail = keepTail(scenario.game.grid);
    EXPECT_EQ(tail.first, 6);
    scenario.tick(50);
    EXPECT_EQ(tailChange(scenario.game.grid, tail, kGridCapacity), std::nullopt);
}

// 40x40x40 takes every record: nothing lies past the grid to compare.
TEST(GridTail, AGridOfEveryRecordHasNoTailToChange)
{
    Grid grid;
    initGrid(grid, 40, 40, 40);
    const GridTail tail = keepTail(grid);
    // 40 * 40 * 40 is the whole capacity, so the tail starts one past the last record.
    EXPECT_EQ(tail.first, kGridCapacity);
    EXPECT_TRUE(tail.cells.empty());
    EXPECT_EQ(tailChange(grid, tail, kGridCapacity), std::nullopt);
}

TEST(GridTail, AWriteIsFoundAtItsRecordWithinTheReachLookedAt)
{
    struct Write {
        size_t record;
        int64_t reach;
        bool found;
    };
    // The reach counts records from the start of the tail, not from record 0: from 6 a reach of
    // 512 covers 6 to 517, so 6 + 511 is found and 6 + 512 is not. A reach of the full capacity
    // would run past the array from there, and has to stop at the last record.
    const Write writes[] = {
        {6, 1, true},         {5, kGridCapacity, false},  // inside the grid: play may write there
        {6 + 511, 512, true}, {6 + 512, 512, false},     {kGridCapacity - 1, kGridCapacity, true},
    };
    for (const Write& write : writes) {
        Scenario scenario;
        scenario.loadStage(kStage, GameState::OpenedStage);
        const GridTail tail = keepTail(scenario.game.grid);
        scenario.game.grid.cells[write.record].liftMark = 1;
        const std::optional<std::string> change = tailChange(scenario.game.grid, tail, write.reach);
        EXPECT_EQ(change.has_value(), write.found) << write.record << " within " << write.reach;
        if (change) {
            EXPECT_EQ(*change, "record " + std::to_string(write.record) + " past the grid was written");
        }
    }
}

TEST(GridTail, AShortKeepWatchesOnlyItsOwnRecords)
{
    Scenario scenario;
    scenario.loadStage(kStage, GameState::OpenedStage);
    const GridTail tail = keepTail(scenario.game.grid, 8);
    EXPECT_EQ(tail.cells.size(), 8u);
    // Eight kept records are 6 to 13, so 14 is not watched. This write must be checked before the
    // one to 13, which would hide its result.
    scenario.game.grid.cells[6 + 8].occupied = 1;
    EXPECT_EQ(tailChange(scenario.game.grid, tail, kGridCapacity), std::nullopt);
    scenario.game.grid.cells[6 + 7].occupied = 1;
    EXPECT_TRUE(tailChange(scenario.game.grid, tail, kGridCapacity).has_value());
}

}  // namespace
