/*
 * Checks the translation of the browser's key names into the keys the game takes, and what those
 * keys then do. One table pairs names with the expected key or with none. A second is looked up by
 * the key column of the help card's own lines, so a key put on the card without an entry here
 * fails the test. The last tests deliver translated keys to a loaded stage and watch the camera
 * and the walk.
 */
#include "web/key_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/input.h"
#include "render/screen_text.h"
#include "support/scenario.h"

namespace {

struct KeyCase {
    std::string name;
    // Empty when the name must give no key.
    std::optional<GameKey> key;
};

void expectGameKey(const KeyCase& c)
{
    SCOPED_TRACE(c.name);
    const std::optional<GameKey> key = gameKeyFor(c.name);
    // Both sides must agree on whether there is a key before either is dereferenced below. A
    // failure here leaves this helper alone, so the caller's loop goes on to its next case.
    ASSERT_EQ(key.has_value(), c.key.has_value());
    if (key) {
        EXPECT_EQ(key->special, c.key->special);
        EXPECT_EQ(key->code, c.key->code);
    }
}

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
        expectGameKey(c);
    }
}

// The browser's names for the keys each line of the help card's KEYS part
// names, with what the desktop's GLUT hands the game for them.
struct CardKeys {
    // Has to equal the card's column character for character: blanks at the end are cut off, but
    // those inside count, such as the two in "u  Backspace".
    std::string cardKeys;
    std::vector<KeyCase> browserKeys;
};

const std::vector<CardKeys> kCardKeys = {
    {"w a s d",
     {{"w", GameKey{false, 'w'}}, {"a", GameKey{false, 'a'}}, {"s", GameKey{false, 's'}}, {"d", GameKey{false, 'd'}}}},
    {"x", {{"x", GameKey{false, 'x'}}}},
    {"arrow keys",
     {{"ArrowLeft", GameKey{true, kSpecialKeyLeft}},
      {"ArrowUp", GameKey{true, kSpecialKeyUp}},
      {"ArrowRight", GameKey{true, kSpecialKeyRight}},
      {"ArrowDown", GameKey{true, kSpecialKeyDown}}}},
    {".  ,", {{".", GameKey{false, '.'}}, {",", GameKey{false, ','}}}},
    {"space", {{" ", GameKey{false, ' '}}}},
    {"u  Backspace", {{"u", GameKey{false, 'u'}}, {"Backspace", GameKey{false, kKeyBackspace}}}},
    {"r", {{"r", GameKey{false, 'r'}}}},
    {"h", {{"h", GameKey{false, 'h'}}}},
    {"p", {{"p", GameKey{false, 'p'}}}},
    {"Tab", {{"Tab", GameKey{false, kKeyTab}}}},
    {"F1", {{"F1", GameKey{true, kSpecialKeyF1}}}},
    {"Up Down Enter",
     {{"ArrowUp", GameKey{true, kSpecialKeyUp}},
      {"ArrowDown", GameKey{true, kSpecialKeyDown}},
      {"Enter", GameKey{false, kKeyEnter}}}},
};

// The key column of the card's KEYS lines: after two spaces, fifteen wide.
std::vector<std::string> helpCardKeyColumns()
{
    constexpr size_t kColumnStart = 2;
    constexpr size_t kColumnWidth = 15;
    std::vector<std::string> columns;
    for (const std::string& line : helpCardLines(HelpCardFor::Page)) {
        // The first empty line ends the part that is read, so indented lines further down are not
        // taken for keys.
        if (line.empty()) {
            break;
        }
        if (line.rfind("  ", 0) == 0) {
            std::string column = line.substr(kColumnStart, kColumnWidth);
            // Cuts the padding, so the column of the hint line comes out as "h". For a blank
            // column find_last_not_of returns npos, and npos + 1 wraps to 0, which erases the
            // whole text.
            column.erase(column.find_last_not_of(' ') + 1);
            columns.push_back(column);
        }
    }
    return columns;
}

TEST(WebKeys, EveryKeyOfTheHelpCardReachesTheGameAsOnTheDesktop)
{
    const std::vector<std::string> columns = helpCardKeyColumns();
    // With no columns the loop below would check nothing and still pass.
    ASSERT_FALSE(columns.empty());
    for (const std::string& column : columns) {
        SCOPED_TRACE(column);
        const auto known = std::find_if(kCardKeys.begin(), kCardKeys.end(),
                                        [&](const CardKeys& card) { return card.cardKeys == column; });
        // Has to stop the test, since the loop below dereferences the entry found.
        ASSERT_NE(known, kCardKeys.end()) << "a key on the card with no browser name here";
        for (const KeyCase& c : known->browserKeys) {
            expectGameKey(c);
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
    // The release comes first, while the yaw is still the one saved above; if it turned the camera
    // too, this would show it before the press does.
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
    // The two handlers leave different traces: the press sets moving, the release sets
    // keyReleased.
    deliverKey(s.game, true, *gameKeyFor("d"));
    EXPECT_EQ(s.game.moving, 1);
    deliverKey(s.game, false, *gameKeyFor("d"));
    EXPECT_EQ(s.game.keyReleased, 1);
}

}  // namespace
