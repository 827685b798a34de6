#include "solver/hint_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "app/hint_request.h"
#include "app/hint_text.h"
#include "app/input.h"
#include "solver/in_play.h"
#include "support/stage_rows.h"
#include "support/temp_folder.h"
#include "world/game_flow.h"

namespace {

// Three cells along x, the goal at the far end.
const std::vector<int> kPath = stageRows({"...", "###"}, {0, 0, 0}, {{2, 0, 0}});
// Two pillars too far apart to jump: every move falls out of the world.
const std::vector<int> kPillars = stageRows({"......", "#....#"}, {0, 0, 0}, {{5, 0, 0}});

TEST(HintSearch, NamesTheFirstMoveOfAShortestWay)
{
    InPlay t(kPath);
    onKeyDown(t.game(), kKeyHint);

    runWantedHintNow(t.game());

    EXPECT_EQ(t.game().hint.status, HintStatus::Shown);
    EXPECT_EQ(t.game().hint.moveDir, kMovePlusX);
    EXPECT_FALSE(t.game().hint.jump);
    EXPECT_EQ(hintText(t.game()), "hint: a");
}

// The player's jump mode and camera do not change the way, only its keys.
TEST(HintSearch, SearchesFromWalkModeWhateverThePlayersMode)
{
    InPlay t(kPath);
    onKeyDown(t.game(), kKeyJumpMode);
    t.game().camera.viewQuadrant = 3;
    onKeyDown(t.game(), kKeyHint);

    runWantedHintNow(t.game());

    EXPECT_EQ(t.game().hint.moveDir, kMovePlusX);
    EXPECT_EQ(hintText(t.game()), "hint: x, then w");
    EXPECT_EQ(t.game().jumpMode, 1);
}

// Presses the key a hint names, x first when it asks for the other mode, as
// a player would, and plays until the world is at rest or the goal reached.
void followHint(InPlay& t)
{
    Game& game = t.game();
    const bool switchMode = game.hint.jump != (game.jumpMode != 0);
    const unsigned char key = hintKey(game);
    if (switchMode) {
        onKeyDown(game, kKeyJumpMode);
        onKeyUp(game, kKeyJumpMode);
    }
    onKeyDown(game, key);
    t.tick(4);
    onKeyUp(game, key);
    for (int ticks = 0; ticks < 500 && game.goalTimer == 0 && !worldAtRest(game); ++ticks) {
        t.tick(1);
    }
}

// The floor turns two corners, with a step up that only a jump climbs on
// the way: a, w, jump w, a.
TEST(HintSearch, FollowingTheHintsReachesTheGoal)
{
    InPlay t(stageRows({"...|...|...", "...|...|.##", "##.|.#.|.##"}, {0, 0, 1}, {{2, 2, 0}}));
    for (int moves = 0; moves < 8 && t.game().goalTimer == 0; ++moves) {
        onKeyDown(t.game(), kKeyHint);
        runWantedHintNow(t.game());
        ASSERT_EQ(t.game().hint.status, HintStatus::Shown) << "move " << moves;
        followHint(t);
    }
    EXPECT_GT(t.game().goalTimer, 0);
}

TEST(HintSearch, SaysWhenTheGoalCannotBeReached)
{
    InPlay t(kPillars);
    onKeyDown(t.game(), kKeyHint);

    runWantedHintNow(t.game());

    EXPECT_EQ(hintText(t.game()), kNoWayText);
}

// The desktop runs the search on another thread; whatever the player does
// meanwhile that changes the state of play makes its answer stale.
TEST(HintSearch, DropsAnAnswerThePlayerHasMovedOnFrom)
{
    TempFolder folder;
    folder.write("other.dat", kPath);
    struct Case {
        const char* name;
        std::function<void(Game&)> event;
    };
    const std::vector<Case> cases = {
        {"a move", [](Game& game) { onKeyDown(game, 'a'); }},
        {"an undo", [](Game& game) { onKeyDown(game, kKeyUndo); }},
        {"a restart", [](Game& game) { onKeyDown(game, kKeyRestart); }},
        {"a new h", [](Game& game) { onKeyDown(game, kKeyHint); }},
        {"the title", [](Game& game) { loadTitle(game); }},
        {"another stage",
         [&](Game& game) {
             static_cast<HeadlessPlatform&>(game.platform)
                 .dialogAnswers.push_back((folder.path() / "other.dat").string());
             openStageFile(game);
         }},
    };
    for (const Case& c : cases) {
        InPlay t(kPath);
        onKeyDown(t.game(), kKeyHint);
        std::optional<HintSearch> search = HintSearch::takeWanted(t.game());
        ASSERT_TRUE(search) << c.name;
        EXPECT_FALSE(HintSearch::takeWanted(t.game())) << "one search per request";
        EXPECT_FALSE(search->outdated(t.game())) << c.name;

        c.event(t.game());
        search->run(1, {});
        search->deliver(t.game());

        EXPECT_TRUE(search->outdated(t.game())) << c.name;
        EXPECT_NE(t.game().hint.status, HintStatus::Shown) << c.name;
    }
}

TEST(HintSearch, SaysItGaveUpWhenCancelled)
{
    InPlay t(kPath);
    onKeyDown(t.game(), kKeyHint);
    std::optional<HintSearch> search = HintSearch::takeWanted(t.game());
    ASSERT_TRUE(search);
    const std::atomic<bool> cancel{true};

    search->run(1, windowHintLimits(&cancel));
    search->deliver(t.game());

    EXPECT_EQ(hintText(t.game()), "hint: too many ways to search");
}

TEST(HintSearch, LeavesThePlayersGameAsItWas)
{
    InPlay t(kPath);
    const Vec3f position = t.game().ball.position;
    onKeyDown(t.game(), kKeyHint);

    runWantedHintNow(t.game());

    EXPECT_EQ(t.game().ball.position, position);
    EXPECT_EQ(t.game().moveDir, 0);
    EXPECT_EQ(t.game().state, GameState::OpenedStage);
}

}  // namespace
