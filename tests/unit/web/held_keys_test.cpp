#include "web/held_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scenario.h"

namespace {

// Two cells of floor, the ball on the first, the goal on the second.
const std::vector<int> kFloor{2, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1};

const GameKey kWalkRight{false, 'd'};

struct Walking : Scenario {
    Walking()
    {
        loadStage(kFloor);
        tick(50);
    }
};

TEST(HeldKeys, LettingGoOfEverythingEndsTheWalkOfAHeldKey)
{
    Walking s;
    HeldKeys keys;
    keys.deliver(s.game, true, kWalkRight);
    ASSERT_EQ(s.game.moving, 1);
    keys.releaseAll(s.game);
    EXPECT_EQ(s.game.moving, 0);
    EXPECT_EQ(s.game.keyReleased, 1);
}

// The browser's release of a key already let go, or of one pressed before
// the page had the keys, would end a walk that another key started.
TEST(HeldKeys, AReleaseOfAKeyNotHeldDoesNotReachTheGame)
{
    Walking s;
    HeldKeys keys;
    keys.deliver(s.game, false, kWalkRight);
    EXPECT_EQ(s.game.keyReleased, 0);

    keys.deliver(s.game, true, kWalkRight);
    keys.releaseAll(s.game);
    s.game.keyReleased = 0;
    keys.deliver(s.game, false, kWalkRight);
    EXPECT_EQ(s.game.keyReleased, 0);
}

TEST(HeldKeys, AKeyReleasedOnTheSpotIsNoLongerHeld)
{
    Walking s;
    HeldKeys keys;
    keys.deliver(s.game, true, kWalkRight);
    keys.deliver(s.game, false, kWalkRight);
    s.game.keyReleased = 0;
    keys.releaseAll(s.game);
    EXPECT_EQ(s.game.keyReleased, 0);
}

}  // namespace
