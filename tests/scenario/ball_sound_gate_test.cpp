/*
 * Checks in play that an effect whose event recurs on every tick sounds again only when more than
 * its interval has passed. Each case starts such an event, ticks until the effect is first heard
 * and measures the gap from there. Moving the platform's clock by itself gives steps finer than
 * the 10 ms of a tick, so both sides of the limit can be hit exactly.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "scenario/ball_play.h"
#include "support/case_name.h"

namespace {

struct GateCase {
    const char* name;
    SoundEffect effect;
    uint32_t interval;
    // With interval 250 and 1 extra, 24 ticks reach 241 ms and the 25th reaches 251, which sounds;
    // with 0 extra it reaches just 250 and stays silent.
    uint32_t extraMs;  // added to the interval before the decisive tick
    bool sounds;
    // Starts an event that repeats on every tick.
    std::function<void(Scenario&)> start;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

// The walk key is never let go, so the ball keeps running into the block beside it.
void pressAgainstAWall(Scenario& s)
{
    s.loadStage(stageRows({"...", ".#.", "###"}, {0, 0, 1}));
    comeToRest(s);
    pressWalk(s, kMovePlusX);
}

// In the lowest layer nothing lies below the ball; it falls out of the
// world and restarts there again and again.
void fallForever(Scenario& s)
{
    s.loadStage(stageRows({"."}), GameState::OpenedStage);
    s.game.openedFileMode = true;
}

long countOf(const Scenario& s, SoundEffect effect)
{
    return std::count(s.platform.playedSounds.begin(), s.platform.playedSounds.end(), effect);
}

class SoundGateInPlay : public ::testing::TestWithParam<GateCase> {};

TEST_P(SoundGateInPlay, RepeatsTheEffectOnlyOnceTheIntervalHasPassed)
{
    const GateCase& c = GetParam();
    Scenario s;
    c.start(s);
    for (int t = 0; t < 1000 && countOf(s, c.effect) == 0; ++t) {
        s.tick();
    }
    // The gap is counted from this one sound, which is why the loop stops on the very tick that
    // played it.
    ASSERT_EQ(countOf(s, c.effect), 1);
    s.platform.playedSounds.clear();
    s.platform.advanceClock(c.extraMs);
    s.tick(static_cast<int>(c.interval / 10) - 1);
    EXPECT_EQ(countOf(s, c.effect), 0);
    s.tick();
    EXPECT_EQ(countOf(s, c.effect), c.sounds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gates, SoundGateInPlay,
                         ::testing::Values(GateCase{"StopAfter250", SoundEffect::Stop, 250, 0, false, pressAgainstAWall},
                                           GateCase{"StopAfter251", SoundEffect::Stop, 250, 1, true, pressAgainstAWall},
                                           GateCase{"FallAfter2000", SoundEffect::Fall, 2000, 0, false, fallForever},
                                           GateCase{"FallAfter2001", SoundEffect::Fall, 2000, 1, true, fallForever}),
                         caseName);

}  // namespace
