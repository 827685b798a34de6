/*
 * Checks that HintWorker starts a search on one serve() and delivers its answer on a later one.
 */
#include "solver/hint_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/input.h"
#include "solver/in_play.h"
#include "support/stage_rows.h"

namespace {

TEST(HintWorker, AnswersOnALaterServeWithoutHoldingTheGame)
{
    InPlay t(stageRows({"...", "###"}, {0, 0, 0}, {{2, 0, 0}}));
    Game& game = t.game();
    HintWorker worker;
    onKeyDown(game, kKeyHint);

    worker.serve(game);
    EXPECT_EQ(game.hint.status, HintStatus::Searching) << "the search is started, not waited for";
    // The polls are limited to 5000, a millisecond's sleep apart, so a search that never answers
    // fails the test instead of hanging it.
    for (int polls = 0; polls < 5000 && game.hint.status == HintStatus::Searching; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worker.serve(game);
    }

    EXPECT_EQ(game.hint.status, HintStatus::Shown);
    EXPECT_EQ(game.hint.moveDir, kMovePlusX);
}

}  // namespace
