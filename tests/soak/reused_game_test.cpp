#include "soak/reused_game.h"

#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game_loop.h"
#include "sim/sim_output.h"
#include "soak/random_events.h"
#include "soak/random_stage.h"
#include "soak/soak_case.h"
#include "support/temp_folder.h"

namespace {

constexpr int64_t kCaseTicks = 1500;

SoakCase randomCase(SoakRandom& random)
{
    SoakCase soakCase{randomStage(random), {}, kCaseTicks};
    soakCase.events = randomEvents(random, kCaseTicks);
    return soakCase;
}

// Everything a play leaves behind: how it went, the state line with every
// cell, and what the platform was asked for.
std::string playedOut(Game& game, HeadlessPlatform& platform, const SoakCase& soakCase)
{
    initGame(game);
    const CaseOutcome outcome = playChecked(game, platform, soakCase.events, soakCase.ticks);
    std::ostringstream out;
    out << outcome.ticksRun << " " << outcome.violation.value_or("") << " " << outcome.motion.elevatorTicks << " "
        << outcome.motion.slideTicks << " " << outcome.motion.fallTicks << "\n";
    writeStateLine(out, game, platform, outcome.ticksRun, LineKind::Final);
    out << platform.redisplayRequests << " " << platform.armedTicks << " " << platform.chunkVolume << " "
        << platform.warnings.size();
    return out.str();
}

// A case played in a game that has already played others ends exactly as
// it does in a game built for it: nothing of the earlier plays lingers.
TEST(ReusedGame, PlaysEachCaseAsAFreshGameDoes)
{
    TempFolder folder;
    SoakRandom random(3);
    HeadlessPlatform reusedPlatform;
    ReusedGame reused(reusedPlatform, folder.path());
    for (int n = 0; n < 12; ++n) {
        const SoakCase soakCase = randomCase(random);
        writeCase(soakCase, folder.path());
        reusedPlatform = HeadlessPlatform{};
        const std::string again = playedOut(reused.fresh(), reusedPlatform, soakCase);

        HeadlessPlatform platform;
        Game fresh(platform, folder.path());
        EXPECT_EQ(again, playedOut(fresh, platform, soakCase)) << "case " << n;
    }
}

// The records past the loaded grid hold whatever the last play left there,
// and only the soak's own tail check reads them: they are reset all the same.
TEST(ReusedGame, EveryRecordIsAsBuiltAgain)
{
    TempFolder folder;
    SoakRandom random(8);
    HeadlessPlatform platform;
    ReusedGame reused(platform, folder.path());
    const SoakCase soakCase = randomCase(random);
    writeCase(soakCase, folder.path());
    playedOut(reused.fresh(), platform, soakCase);

    const Grid& again = reused.fresh().grid;
    const Grid built;
    EXPECT_EQ(std::memcmp(again.cells.data(), built.cells.data(), built.cells.size() * sizeof(Cell)), 0);
    EXPECT_EQ(again.stageTypes, built.stageTypes);
}

}  // namespace
