#include "soak/reused_game.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game_loop.h"
#include "headless/headless_platform.h"
#include "sim/sim_output.h"
#include "soak/random_events.h"
#include "soak/random_stage.h"
#include "soak/soak_case.h"
#include "support/temp_folder.h"

// Blocks from operator new not yet deleted, in this whole test program.
std::atomic<int64_t> liveBlocks{0};

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++liveBlocks;
    return block;
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

void operator delete(void* block) noexcept
{
    if (block != nullptr) {
        --liveBlocks;
        std::free(block);
    }
}

void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }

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
        const std::string again = playedOut(reused.game(), reusedPlatform, soakCase);
        reusedPlatform = HeadlessPlatform{};
        if (n % 2 == 0) {
            reused.restore();
        } else {
            reused.restoreAfterOneStage();
        }

        HeadlessPlatform platform;
        Game fresh(platform, folder.path());
        EXPECT_EQ(again, playedOut(fresh, platform, soakCase)) << "case " << n;
    }
}

// Restored after its play, the game holds nothing the play allocated: the
// play and the restore together free as many blocks as they allocate, as
// libFuzzer wants of one input's run.
TEST(ReusedGame, ARestoredPlayFreesWhatItAllocated)
{
    TempFolder folder;
    SoakRandom random(5);
    HeadlessPlatform platform;
    ReusedGame reused(platform, folder.path());
    const auto playAndRestore = [&](const SoakCase& soakCase) {
        writeCase(soakCase, folder.path());
        initGame(reused.game());
        playChecked(reused.game(), platform, soakCase.events, soakCase.ticks);
        platform = HeadlessPlatform{};
        reused.restore();
    };
    // A game that has played nothing yet, as well as one that has played
    // something else before.
    for (int n = 0; n < 3; ++n) {
        const SoakCase soakCase = randomCase(random);
        const int64_t before = liveBlocks;
        playAndRestore(soakCase);
        EXPECT_EQ(liveBlocks - before, 0);
    }
}

// Restored after its play, the game is a freshly constructed one to the last
// field, by a restore of the whole grid and by one that trusts a play of one
// stage to write no further than that stage's loads do. That takes in the
// records past the loaded grid, which hold whatever the last play left there
// and which only the soak's own tail check reads.
TEST(ReusedGame, EveryFieldIsAsInAFreshGame)
{
    for (const auto restore : {&ReusedGame::restore, &ReusedGame::restoreAfterOneStage}) {
        TempFolder folder;
        const GameRecord fresh(folder.path());
        SoakRandom random(8);
        HeadlessPlatform platform;
        ReusedGame reused(platform, folder.path());
        for (int n = 0; n < 3; ++n) {
            const SoakCase soakCase = randomCase(random);
            writeCase(soakCase, folder.path());
            playedOut(reused.game(), platform, soakCase);
            (reused.*restore)();
            EXPECT_TRUE(reused.game().record() == fresh) << "case " << n;
        }
    }
}

}  // namespace
