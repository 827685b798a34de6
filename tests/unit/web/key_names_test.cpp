#include "web/key_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/input.h"
#include "support/scenario.h"

namespace {

struct KeyCase {
    std::string name;
    std::optional<GameKey> key;
};

TEST(WebKeys, BrowserNamesBecomeTheGamesKeys)
{
    const std::vector<KeyCase> cases = {
        {"w", GameKey{false, 'w'}},
        {"W", GameKey{false, 'W'}},  // the game tells the cases apart, as GLUT hands them over
        {" ", GameKey{false, ' '}},
        {".", GameKey{false, '.'}},
        {"Enter", GameKey{false, kKeyEnter}},
        {"ArrowLeft", GameKey{true, kSpecialKeyLeft}},
        {"ArrowUp", GameKey{true, kSpecialKeyUp}},
        {"ArrowRight", GameKey{true, kSpecialKeyRight}},
        {"ArrowDown", GameKey{true, kSpecialKeyDown}},
        {"F1", GameKey{true, kSpecialKeyF1}},
        {"Shift", std::nullopt},
        {"F5", std::nullopt},
        {"é", std::nullopt},  // two bytes of UTF-8
        {"", std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GameKey> key = gameKeyFor(c.name);
        ASSERT_EQ(key.has_value(), c.key.has_value());
        if (key) {
            EXPECT_EQ(key->special, c.key->special);
            EXPECT_EQ(key->code, c.key->code);
        }
    }
}

// Two cells of floor, the ball on the first, the goal on the second.
const std::vector<int> kFloor{2, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1};

TEST(WebKeys, ASpecialKeyActsOnItsPressOnly)
{
    Scenario s;
    s.loadStage(kFloor);
    const float yaw = s.game.camera.cameraYaw;
    deliverKey(s.game, false, *gameKeyFor("ArrowLeft"));
    EXPECT_EQ(s.game.camera.cameraYaw, yaw);
    deliverKey(s.game, true, *gameKeyFor("ArrowLeft"));
    EXPECT_NE(s.game.camera.cameraYaw, yaw);
}

TEST(WebKeys, ACharacterKeyReachesBothHandlers)
{
    Scenario s;
    s.loadStage(kFloor);
    s.tick(50);
    deliverKey(s.game, true, *gameKeyFor("d"));
    EXPECT_EQ(s.game.moving, 1);
    deliverKey(s.game, false, *gameKeyFor("d"));
    EXPECT_EQ(s.game.keyReleased, 1);
}

}  // namespace
