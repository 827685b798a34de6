/*
 * Feeds TickPacer made-up clock readings and compares the ticks it hands out with a rate of one
 * per 10 ms. The pacer carries unused time from one reading to the next, so the order of the calls
 * matters.
 */
#include "app/tick_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Reading {
    double nowMs;
    int due;
};

// Each case: the frames' clock readings in order and the ticks each is due.
struct PacerCase {
    const char* name;
    std::vector<Reading> readings;
};

TEST(TickPacer, RunsTheTicksTheClockAsksForWithinTheCatchUp)
{
    // At 16.7 ms one tick is due and 6.7 ms carry over, so 33.3 ms brings two more. After the long
    // gap, counting goes on from 1000, not from the dropped ticks.
    const std::vector<PacerCase> cases = {
        {"the first reading only starts", {{1000.0, 0}, {1009.9, 0}, {1010.0, 1}}},
        {"60 frames a second keep 100 ticks",
         {{0.0, 0}, {16.7, 1}, {33.3, 2}, {50.0, 2}, {66.7, 1}, {83.3, 2}, {100.0, 2}}},
        {"a frame late by a few ticks catches up", {{0.0, 0}, {45.0, 4}, {50.0, 1}}},
        {"a long gap runs the bound, then drops the rest", {{0.0, 0}, {1000.0, 5}, {1005.0, 0}, {1010.0, 1}}},
        {"a clock that stands still runs nothing", {{0.0, 0}, {10.0, 1}, {10.0, 0}, {10.0, 0}}},
    };
    for (const PacerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TickPacer pacer(5);
        for (const Reading& r : c.readings) {
            EXPECT_EQ(pacer.ticksDue(r.nowMs), r.due) << "at " << r.nowMs;
        }
    }
}

TEST(TickPacer, ARestartForgetsThePause)
{
    // The bound of 50 is above the 37 ticks the pause would bring, so it can't hide a restart that
    // fails.
    TickPacer pacer(50);
    pacer.ticksDue(0.0);
    EXPECT_EQ(pacer.ticksDue(30.0), 3);
    pacer.restart(400.0);
    EXPECT_EQ(pacer.ticksDue(405.0), 0);
    EXPECT_EQ(pacer.ticksDue(420.0), 2);
}

TEST(TickPacer, HoldsOneHundredTicksASecondOverTenSecondsOfUnevenFrames)
{
    TickPacer pacer(10);
    int ticks = 0;
    // Frames 7, 23 and 16 ms apart in turn.
    const double gaps[] = {7.0, 23.0, 16.0};
    double now = 0.0;
    pacer.ticksDue(now);
    for (int frame = 0; now < 10000.0; ++frame) {
        now += gaps[frame % 3];
        ticks += pacer.ticksDue(now);
    }
    // The last frame falls at 10012 ms, which makes 1001 ticks. Losing the remainder at each frame
    // would leave about 650.
    EXPECT_NEAR(ticks, 1000, 1);
}

}  // namespace
