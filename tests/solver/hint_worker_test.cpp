#include "solver/hint_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/input.h"
#include "solver/in_play.h"
#include "support/stage_rows.h"
#include "support/temp_folder.h"
#include "world/game_flow.h"

namespace {

// Three cells along x, the goal at the far end: the hint is a.
const std::vector<int> kPath = stageRows({"...", "###"}, {0, 0, 0}, {{2, 0, 0}});

// A floor of 10 by 10 with nine green blocks to push about: more states of
// rest than a hint's search tries in its time.
const std::vector<int> kYard = stageRows({"..........|.g..g..g..|..........|..........|.g..g..g..|"
                                          "..........|..........|.g..g..g..|..........|..........",
                                          "##########|##########|##########|##########|##########|"
                                          "##########|##########|##########|##########|##########"},
                                         {0, 0, 0}, {{9, 9, 0}});

// Serves the worker until the hint is no longer being searched for.
void serveUntilAnswered(HintWorker& worker, Game& game)
{
    worker.serve(game);
    for (int polls = 0; polls < 20000 && game.hint.status == HintStatus::Searching; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worker.serve(game);
    }
}

TEST(HintWorker, AnswersOnALaterServeWithoutHoldingTheGame)
{
    InPlay t(kPath);
    Game& game = t.game();
    HintWorker worker;
    onKeyDown(game, kKeyHint);

    worker.serve(game);
    EXPECT_EQ(game.hint.status, HintStatus::Searching) << "the search is started, not waited for";
    serveUntilAnswered(worker, game);

    EXPECT_EQ(game.hint.status, HintStatus::Shown);
    EXPECT_EQ(game.hint.moveDir, kMovePlusX);
}

// A hint asked on a large stage, then the player opens a small one and asks
// again: the first search is dropped and the second answers, without waiting
// for the first to run out of time.
TEST(HintWorker, DropsASearchForAnotherStageAndAnswersTheNext)
{
    TempFolder folder;
    folder.write("small.dat", kPath);
    InPlay t(kYard);
    Game& game = t.game();
    HintWorker worker;
    onKeyDown(game, kKeyHint);
    worker.serve(game);
    ASSERT_EQ(game.hint.status, HintStatus::Searching);

    static_cast<HeadlessPlatform&>(game.platform).dialogAnswers.push_back((folder.path() / "small.dat").string());
    openStageFile(game);
    t.tick(100);
    onKeyDown(game, kKeyHint);
    worker.serve(game);
    EXPECT_EQ(game.hint.status, HintStatus::Searching) << "the small stage's search starts at once";
    serveUntilAnswered(worker, game);

    EXPECT_EQ(game.hint.status, HintStatus::Shown);
    EXPECT_EQ(game.hint.moveDir, kMovePlusX) << "the small stage's answer";
}

TEST(HintWorker, NeverShowsTheAnswerToAHintAMoveCancelled)
{
    InPlay t(kPath);
    Game& game = t.game();
    HintWorker worker;
    onKeyDown(game, kKeyHint);
    worker.serve(game);
    onKeyDown(game, 'd');

    for (int polls = 0; polls < 20000 && worker.searchesRunning() > 0; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worker.serve(game);
    }

    EXPECT_EQ(worker.searchesRunning(), 0u);
    EXPECT_EQ(game.hint.status, HintStatus::Off);
}

}  // namespace
