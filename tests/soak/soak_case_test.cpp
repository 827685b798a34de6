#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "model/game.h"
#include "app/game_loop.h"
#include "soak/input_alphabet.h"
#include "headless/headless_platform.h"
#include "soak/random_events.h"
#include "sim/sim_output.h"
#include "sim/sim_runner.h"
#include "soak/soak_case.h"
#include "soak/stage_collection.h"
#include "support/temp_folder.h"

namespace {

// A 4x1x3 stage: the ball over the floor, a green block on an elevator to
// its right, a red block beyond it and the goal at the far end.
const std::vector<uint8_t> kStage = {4, 1, 3, 0, 0, 1, 3, 0, 1, 0, 0, 0, 0, 0, 3, 2, 0, 1, 4, 1, 1};

SoakCase walkingCase(int64_t ticks)
{
    SoakRandom random(3);
    return {kStage, randomEvents(random, ticks), ticks};
}

TEST(SoakCase, TheWrittenCaseIsTheStageAndTheScriptOfItsEvents)
{
    TempFolder folder;
    const SoakCase soakCase = walkingCase(400);
    writeCase(soakCase, folder.path());
    EXPECT_EQ(fileBytes(folder.path() / kCaseStageFile), kStage);
    const std::vector<uint8_t> script = fileBytes(folder.path() / "script.txt");
    const SimScript parsed = parseSimScript(std::string(script.begin(), script.end()));
    EXPECT_EQ(parsed.events, soakCase.events);
    ASSERT_FALSE(soakCase.events.empty());
    EXPECT_EQ(soakCase.events.front(), (SimEvent{1, SimEventKind::Open, 0, kCaseStageFile}));
}

TEST(SoakCase, ACaseRunsCleanToItsLastTickAndMovesTheBlocks)
{
    TempFolder folder;
    const SoakCase soakCase = walkingCase(3000);
    writeCase(soakCase, folder.path());
    const CaseOutcome outcome = playCase(soakCase, folder.path());
    EXPECT_EQ(outcome.violation, std::nullopt);
    EXPECT_EQ(outcome.ticksRun, 3000);
    EXPECT_GT(outcome.motion.elevatorTicks, 0);
}

// The replay command plays what the soak played: tumbix-sim over the case
// folder ends with the same ball and the same cells.
TEST(SoakCase, TheReplayEndsInTheSameWorldAsTheSoak)
{
    TempFolder folder;
    const SoakCase soakCase = walkingCase(1500);
    writeCase(soakCase, folder.path());

    HeadlessPlatform platform;
    Game game(platform, folder.path());
    initGame(game);
    ASSERT_EQ(playChecked(game, platform, soakCase.events, soakCase.ticks).violation, std::nullopt);
    ASSERT_EQ(game.state, GameState::OpenedStage);

    SimRun replay;
    replay.root = folder.path();
    replay.events = soakCase.events;
    replay.ticks = soakCase.ticks;
    std::ostringstream out;
    std::ostringstream warnings;
    runSimulation(replay, out, warnings);
    const std::string line = out.str();
    const Vec3f& ball = game.ball.position;
    EXPECT_NE(line.find("\"pos\":[" + formatFloat(ball.x) + "," + formatFloat(ball.y) + "," + formatFloat(ball.z) + "]"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(cellsJson(game.grid)), std::string::npos);
}

// A ball that starts outside the world restarts its stage on every tick:
// the open and the first tick each build it, then every tick once more.
TEST(SoakCase, APlayWithABuildLimitEndsAtTheBuildThatReachesIt)
{
    const std::vector<uint8_t> startsOutside = {1, 1, 1, 60, 0, 0, 0, 0, 0, 1};
    const SimEvent open{1, SimEventKind::Open, 0, kCaseStageFile};
    constexpr int kUnlimited = std::numeric_limits<int>::max();
    const struct {
        int limit;
        int64_t ticksRun;
        int fewestBuilds;
        int mostBuilds;
    } cases[] = {
        {2, 1, 2, 2},
        {5, 4, 5, 5},
        {kUnlimited, 300, 301, kUnlimited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        TempFolder folder;
        writeCase({startsOutside, {open}, 300}, folder.path());
        HeadlessPlatform platform;
        Game game(platform, folder.path());
        initGame(game);
        const int buildsBefore = game.stageLoads;
        const CaseOutcome outcome = playChecked(game, platform, {open}, 300, {.mostStageBuilds = c.limit});
        EXPECT_EQ(outcome.violation, std::nullopt);
        EXPECT_EQ(outcome.ticksRun, c.ticksRun);
        const int builds = game.stageLoads - buildsBefore;
        EXPECT_GE(builds, c.fewestBuilds);
        EXPECT_LE(builds, c.mostBuilds);
    }
}

TEST(SoakCase, TheReplayCommandNamesTheFolderTheScriptAndTheTicks)
{
    EXPECT_EQ(replayCommand("cases/case-3", 1234),
              "tumbix-sim --root cases/case-3 --script cases/case-3/script.txt --ticks 1234 --trace --cells");
}

}  // namespace
