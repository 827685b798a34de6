#include "soak/settle_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/game.h"
#include "app/game_loop.h"
#include "headless/headless_platform.h"
#include "soak/input_alphabet.h"
#include "soak/random_events.h"
#include "soak/random_stage.h"
#include "soak/soak_case.h"
#include "support/temp_folder.h"

namespace {

constexpr int64_t kCaseTicks = 700;
constexpr int64_t kInputTicks = 150;  // the events stop here, leaving the world time to settle

constexpr PlayChecks kEndWhenSettled{.checkInterval = 10, .endWhenSettled = true};

// The states of the next `ticks` ticks with no input.
std::vector<TickState> statesAhead(Game& game, HeadlessPlatform& platform, int64_t ticks)
{
    std::vector<TickState> states(static_cast<size_t>(ticks));
    for (TickState& state : states) {
        playChecked(game, platform, {}, 1);
        captureTickState(state, game);
    }
    return states;
}

// Where a play ends early, the ticks it left out only go round the states
// of a cycle: playing them all the same never leaves the states that the
// few ticks after the end pass through.
TEST(SettleWatch, APlayEndsOnlyWhereTheTicksLeftOutRepeatACycle)
{
    TempFolder folder;
    SoakRandom random(11);
    int ended = 0;
    for (int n = 0; n < 40; ++n) {
        SoakCase soakCase{randomStage(random), randomEvents(random, kInputTicks), kCaseTicks};
        writeCase(soakCase, folder.path());
        HeadlessPlatform platform;
        Game game(platform, folder.path());
        initGame(game);
        const CaseOutcome outcome = playChecked(game, platform, soakCase.events, kCaseTicks, kEndWhenSettled);
        ASSERT_EQ(outcome.violation, std::nullopt) << "case " << n;
        if (outcome.ticksRun == kCaseTicks) {
            continue;
        }
        ++ended;
        const std::vector<TickState> cycle = statesAhead(game, platform, SettleWatch::kLongestCycle);
        const int64_t rest = kCaseTicks - outcome.ticksRun - SettleWatch::kLongestCycle;
        ASSERT_EQ(playChecked(game, platform, {}, rest).violation, std::nullopt) << "case " << n;
        TickState last;
        captureTickState(last, game);
        EXPECT_NE(std::find(cycle.begin(), cycle.end(), last), cycle.end())
            << "case " << n << " ended at tick " << outcome.ticksRun;
    }
    EXPECT_GT(ended, 0) << "no case came to rest: the check above saw nothing";
}

// A 3x3x2 floor with the ball over its middle and the goal in a corner.
const std::vector<uint8_t> kFloor = {3, 3, 2, 1, 1, 0, 0, 0, 0, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

TEST(SettleWatch, OnlyAPlayThatAsksForItEndsEarly)
{
    TempFolder folder;
    const SoakCase soakCase{kFloor, {{1, SimEventKind::Open, 0, kCaseStageFile}}, 400};
    writeCase(soakCase, folder.path());
    for (const bool endWhenSettled : {false, true}) {
        HeadlessPlatform platform;
        Game game(platform, folder.path());
        initGame(game);
        const CaseOutcome outcome =
            playChecked(game, platform, soakCase.events, soakCase.ticks, {.endWhenSettled = endWhenSettled});
        ASSERT_EQ(outcome.violation, std::nullopt);
        ASSERT_EQ(game.state, GameState::OpenedStage);
        if (endWhenSettled) {
            EXPECT_LT(outcome.ticksRun, soakCase.ticks);
        } else {
            EXPECT_EQ(outcome.ticksRun, soakCase.ticks);
        }
    }
}

}  // namespace
