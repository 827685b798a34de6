/*
 * Walks the ball into red, plain and green blocks and checks what the strike does to the block and
 * to the walk. walkUntil presses the key and ticks until the expected sound appears in
 * playedSounds, so the sound marks the tick of the strike and the checks follow directly on it.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "scenario/ball_play.h"

namespace {

// Searches everything recorded since the list was last cleared, so an earlier sound of the same
// kind also counts.
bool played(const Scenario& s, SoundEffect effect)
{
    const std::vector<SoundEffect>& sounds = s.platform.playedSounds;
    return std::find(sounds.begin(), sounds.end(), effect) != sounds.end();
}

// Holds the walk key towards +x until the effect sounds.
void walkUntil(Scenario& s, SoundEffect effect)
{
    pressWalk(s, kMovePlusX);
    for (int t = 0; t < 100 && !played(s, effect); ++t) {
        s.tick();
    }
    ASSERT_TRUE(played(s, effect));
}

TEST(BallStrike, BreaksARedBlockOnTwoConsecutiveTicksAndSettlesAfterwards)
{
    Scenario s;
    s.loadStage(stageRows({"...", ".r.", "###"}, {0, 0, 1}));
    comeToRest(s);
    walkUntil(s, SoundEffect::Red1);
    EXPECT_EQ(s.cell(1, 0, 1).hitsLeft, 1);
    // Emptied so that the comparison after the next tick sees the second strike's sound alone.
    s.platform.playedSounds.clear();
    s.tick();
    EXPECT_EQ(s.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Red2});
    EXPECT_EQ(s.cell(1, 0, 1).occupied, 0);
    // Put on its cell centre, half a unit above resting on the floor.
    EXPECT_EQ(s.game.ball.position, (Vec3f{0, 0, 2}));
    EXPECT_EQ(s.game.ball.velocity, (Vec3f{0, 0, 0}));
    // The key was never let go; breaking the block ends the walk by itself, first setting
    // keyReleased and then clearing it one tick later.
    s.tick();
    EXPECT_EQ(s.game.keyReleased, 1);
    EXPECT_EQ(s.game.moving, 0);
    s.tick();
    expectSettledAt(s, 0.0f);
}

TEST(BallStrike, ReleasedAgainstAWallSettlesBackOnItsCentreAtOnce)
{
    Scenario s;
    s.loadStage(stageRows({"...", ".#.", "###"}, {0, 0, 1}));
    comeToRest(s);
    s.platform.advanceClock(1000);
    walkUntil(s, SoundEffect::Stop);
    onKeyUp(s.game, walkKeyFor(s.game, kMovePlusX));
    s.tick();
    expectSettledAt(s, 0.0f);
}

TEST(BallStrike, SetsAGreenBlockSlidingAwayWithTheKeyHeld)
{
    Scenario s;
    s.loadStage(stageRows({"....", ".g..", "####"}, {0, 0, 1}));
    comeToRest(s);
    s.platform.advanceClock(1000);  // the green gate has been closed since the start
    walkUntil(s, SoundEffect::Green);
    EXPECT_EQ(s.cell(1, 0, 1).slideDir, kSlidePlusX);
    EXPECT_EQ(std::count(s.platform.playedSounds.begin(), s.platform.playedSounds.end(), SoundEffect::Green), 1);
}

}  // namespace
