#include "app/play_history.h"

#include <gtest/gtest.h>

#include "app/input.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

// A game's record copied into another game brings its undo history along as
// a history of the copy's own: undoing in one leaves the other's moves be.
TEST(PlayHistory, ACopiedRecordUndoesOnItsOwn)
{
    Scenario original;
    original.game.history = ValuePtr<PlayHistory>::make();
    original.loadStage(stageOfWidth(3));
    original.tick(100);
    // a walks toward the goal, +x in the first view.
    onKeyDown(original.game, 'a');
    original.tick(3);
    onKeyUp(original.game, 'a');
    original.tick(100);

    Scenario copy;
    copy.game.record() = original.game.record();
    EXPECT_TRUE(copy.game.history->undo(copy.game));
    EXPECT_FALSE(copy.game.history->undo(copy.game));
    EXPECT_TRUE(original.game.history->undo(original.game));
}

}  // namespace
