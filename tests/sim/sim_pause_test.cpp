/*
 * Plays short scripts through the headless runner and reads a pause back from the gaps it leaves
 * in the trace. A paused tick prints no line, so once a pause begins a line's index no longer
 * follows from its tick; the tests parse the tick numbers first and then pick lines by index. They
 * share no state, as traceOf builds a new game for each run.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "sim/traced_run.h"
#include "support/stage_rows.h"

namespace {

// The ticks the lines show, in order.
std::vector<int> ticksOf(const std::vector<std::string>& lines)
{
    std::vector<int> ticks;
    for (const std::string& line : lines) {
        std::smatch found;
        if (std::regex_search(line, found, std::regex(R"(^\{"tick":(\d+))"))) {
            ticks.push_back(std::stoi(found[1]));
        }
    }
    return ticks;
}

std::string without(const std::string& line, const char* pattern)
{
    // Drops each match, so a field's pattern has to take one neighbouring comma with it, as both
    // patterns in worldOf do.
    return std::regex_replace(line, std::regex(pattern), "");
}

// What a line shows of the world, without the tick number and the final mark.
std::string worldOf(const std::string& line) { return without(without(line, R"("tick":\d+,)"), R"(,"final":true)"); }

TEST(SimPause, APausedGameShowsNoTickAndGoesOnWhereItStood)
{
    const std::string walk = "100 down a\n104 up a\n";
    // Ticks 1 to 105 and 150 to 300 print lines, which makes 105 + 151 = 256.
    const std::vector<std::string> paused =
        traceOf({stageRows({"...", "###"})}, walk + "106 down p\n106 up p\n150 down p\n150 up p\n", 300);
    const std::vector<std::string> straight = traceOf({stageRows({"...", "###"})}, walk, 300);

    const std::vector<int> ticks = ticksOf(paused);
    ASSERT_EQ(ticks.size(), 257u);  // 256 ticks and the last line
    EXPECT_EQ(ticks[104], 105);
    // Index 105 is tick 150 here but tick 106 in the straight run, so equal worlds mean that the
    // 44 paused ticks moved nothing.
    EXPECT_EQ(ticks[105], 150) << "ticks 106 to 149 are paused";
    // The walk under way as the pause began goes on from where it stood.
    EXPECT_EQ(worldOf(paused[105]), worldOf(straight[105]));
}

TEST(SimPause, OnThePauseCardOtherKeysDoNothingAndEscapeGoesToTheTitle)
{
    const std::vector<std::string> lines =
        traceOf({stageRows({"...", "###"})}, "100 down p\n101 down a\n101 up a\n101 down r\n102 down escape\n", 110);
    // Ticks 1 to 99 fill the indexes 0 to 98, so index 99 is the first line after the pause.
    ASSERT_EQ(ticksOf(lines).at(99), 102) << "ticks 100 and 101 are paused";
    EXPECT_NE(lines.at(99).find("\"state\":\"Title\""), std::string::npos) << lines.at(99);
}

TEST(SimPause, QOnThePauseCardEndsTheRunAfterItsTick)
{
    struct Case {
        const char* name;
        std::string script;
        int lastTick;
    };
    // The second case runs to the limit of 300, which shows that q ends a run from the pause card
    // and not in play.
    for (const Case& c :
         {Case{"pause card", "50 down p\n60 down q\n", 60}, Case{"in play q does nothing", "60 down q\n", 300}}) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = traceOf({stageRows({"...", "###"})}, c.script, 300);
        EXPECT_EQ(ticksOf(lines).back(), c.lastTick);
        EXPECT_NE(lines.back().find("\"final\":true"), std::string::npos);
    }
}

}  // namespace
