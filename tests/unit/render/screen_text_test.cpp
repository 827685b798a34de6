/*
 * Checks how text panels are measured and placed, and which of them a game shows. layOutPanel
 * turns lines of text, a top position and font metrics into a box with baselines; screenTextFor
 * picks panels from the game's state, its tick counts and the given play lines. The order of the
 * returned panels is the drawing order, so later ones lie on top. Most placements are checked in
 * an 800x600 window with a fixed font, which keeps the expected pixels simple sums.
 */
#include "render/screen_text.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

constexpr FontMetrics kFont{9, 15};
// Has to match the padding that layOutPanel uses on each side, since the expected boxes are worked
// out from it.
constexpr int kPadding = 8;

TEST(ScreenText, APanelIsCentredWithItsLinesOneBelowTheOther)
{
    const TextPanel panel = layOutPanel({"ab", "abcd"}, 20, true, 800, 600, kFont);

    EXPECT_TRUE(panel.backdrop);
    // The longest line sets the width: 4 * 9 + 16 = 52, which puts the box at x = 374. Shorter
    // lines start at the same left edge instead of being centred themselves.
    const int width = 4 * 9 + 2 * kPadding;
    EXPECT_EQ(panel.box.x, (800 - width) / 2);
    EXPECT_EQ(panel.box.y, 20);
    EXPECT_EQ(panel.box.width, width);
    EXPECT_EQ(panel.box.height, 2 * 15 + 2 * kPadding);
    ASSERT_EQ(panel.lines.size(), 2u);
    for (const TextLine& line : panel.lines) {
        EXPECT_EQ(line.x, panel.box.x + kPadding);
    }
    // A baseline lies one full line height below the top of its line: 20 + 8 + 15 = 43, then 58.
    EXPECT_EQ(panel.lines[0].baseline, 20 + kPadding + 15);
    EXPECT_EQ(panel.lines[1].baseline, 20 + kPadding + 30);
    EXPECT_EQ(panel.lines[1].text, "abcd");
}

TEST(ScreenText, ANegativeTopCountsUpFromTheBottom)
{
    const TextPanel panel = layOutPanel({"hint"}, -10, false, 800, 600, kFont);

    // A top of -10 places the lower edge 10 pixels above the window's bottom, so a taller panel
    // grows upwards.
    EXPECT_EQ(panel.box.y + panel.box.height, 590);
    EXPECT_LE(panel.lines[0].baseline, 590);
}

TEST(ScreenText, APanelLargerThanTheWindowKeepsItsCornerInside)
{
    struct Case {
        const char* name;
        int top;
    };
    for (const Case c : {Case{"from the top", 50}, Case{"from the bottom", -50}}) {
        SCOPED_TRACE(c.name);
        // The box needs 40 * 9 + 16 = 376 by 3 * 15 + 16 = 61 pixels in a 100x40 window. Centring
        // would give x = -138 and the bottom case y = -71; both are held at 0 so the start of the
        // text stays readable.
        const TextPanel panel = layOutPanel({std::string(40, 'x'), "y", "z"}, c.top, true, 100, 40, kFont);
        EXPECT_EQ(panel.box.x, 0);
        EXPECT_EQ(panel.box.y, 0);
        EXPECT_EQ(panel.lines[0].baseline, kPadding + 15);
    }
}

TEST(ScreenText, ACharacterOutsideAsciiShowsAsOneQuestionMarkADashAsAHyphen)
{
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A multi-byte UTF-8 character counts once, and so does a sequence cut short. The tab is ASCII
    // but becomes a question mark too, and of the two dashes only the long one turns into a
    // hyphen.
    const Case cases[] = {
        {"a file name in Japanese, with a tab", "\xe3\x82\xb9\xe3\x83\x86\tx.dat", "???x.dat"},
        {"the goal's line", "12 moves \u2014 par 11", "12 moves - par 11"},
        {"a dash cut short", "a\xe2\x80", "a?"},
        {"an en dash", "a\u2013b", "a?b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextPanel panel = layOutPanel({c.text}, 0, false, 800, 600, kFont);
        EXPECT_EQ(panel.lines[0].text, c.shown);
        // The width follows the characters shown, not the bytes given: the Japanese name has 12
        // bytes but shows 8 characters, so 8 * 9 + 16 = 88.
        EXPECT_EQ(panel.box.width, static_cast<int>(c.shown.size()) * 9 + 2 * kPadding);
    }
}

// Each entry as the menu words it in English, and a line for each colour.
TEST(ScreenText, TheHelpCardNamesTheMenuAsItReadsAndWhatEachBlockDoes)
{
    const std::vector<std::string> card = helpCardLines();
    // Matches the start of a line only, as rfind from position 0 cannot look further along. The
    // leading spaces count, and text after the given start is free to change.
    const auto has = [&card](const std::string& start) {
        return std::any_of(card.begin(), card.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    for (const char* line : {"  File > Open\u2026", "  Sound > Louder, Softer, Off", "  Restart", "  Title",
                             "  red     breaks after two knocks", "  green   can be pushed", "  blue    an elevator",
                             "  A      start; in play jump mode", "  B      close the stages; in play undo",
                             "  Start  start; in play pause"}) {
        EXPECT_TRUE(has(line)) << line;
    }
}

TEST(ScreenText, TheHelpCardFitsTheGameWindow)
{
    const TextPanel card = layOutPanel(helpCardLines(), 0, true, 800, 600, kFont);

    // The size is checked rather than the position, because a card too large for the window would
    // still have its corner at 0.
    EXPECT_LE(card.box.width, 800);
    EXPECT_LE(card.box.height, 600);
}

TEST(ScreenText, ThePagesCardIsTheDesktopsWithoutTheDesktopGamesOwnKeys)
{
    std::vector<std::string> desktop = helpCardLines(HelpCardFor::Desktop);
    for (const char* line : kDesktopKeyLines) {
        const auto desktopKey = std::find(desktop.begin(), desktop.end(), line);
        // Stops here when a line is absent, since erasing the end iterator is undefined.
        ASSERT_NE(desktopKey, desktop.end()) << line;
        desktop.erase(desktopKey);
    }
    // Compares whole lists, so the remaining lines must also keep their order.
    EXPECT_EQ(helpCardLines(HelpCardFor::Page), desktop);
}

// The first line of each panel, in drawing order.
std::vector<std::string> firstLines(const std::vector<TextPanel>& panels)
{
    std::vector<std::string> lines;
    for (const TextPanel& panel : panels) {
        // Needs a panel with at least one line; front() on an empty vector is undefined.
        lines.push_back(panel.lines.front().text);
    }
    return lines;
}

TEST(ScreenText, ShowsTheTitleHintTheCaptionWhileItLastsTheHintAndTheHelpCardOnTop)
{
    const std::string help = helpCardLines().front();
    struct Case {
        const char* name;
        GameState state;
        int captionTicks;
        PlayLines play;
        bool helpShown;
        std::vector<std::string> expected;
    };
    const std::string hint = "hint: a";
    // The play lines are given as caption, hint, moves and goal line, but are drawn as moves,
    // caption, goal line, hint and then help. An empty line makes no panel. The caption also needs
    // ticks left, while the goal line stays after they run out, and the ending shows none of the
    // play lines.
    const Case cases[] = {
        {"title", GameState::Title, 0, {}, false, {kTitleHintLine}},
        {"title with help", GameState::Title, 0, {}, true, {kTitleHintLine, help}},
        {"stage start", GameState::Stage, 300, {"5 / 60  First hop", ""}, false, {"5 / 60  First hop"}},
        {"opened stage start", GameState::OpenedStage, 1, {"mine.dat", ""}, false, {"mine.dat"}},
        {"caption over", GameState::Stage, 0, {"5 / 60  First hop", ""}, false, {}},
        {"no caption text", GameState::Stage, 300, {}, false, {}},
        {"caption under help", GameState::Stage, 300, {"1 / 2  Walk", ""}, true, {"1 / 2  Walk", help}},
        {"hint", GameState::Stage, 0, {"1 / 2  Walk", hint}, false, {hint}},
        {"caption, hint, help", GameState::OpenedStage, 9, {"mine.dat", hint}, true, {"mine.dat", hint, help}},
        {"ending", GameState::Ending, 300, {"1 / 2  Walk", hint, "moves 3"}, false, {}},
        {"moves, caption, goal, hint",
         GameState::Stage,
         9,
         {"1 / 2  Walk", hint, "moves 3", "3 moves"},
         false,
         {"moves 3", "1 / 2  Walk", "3 moves", hint}},
        {"moves after the caption",
         GameState::Stage,
         0,
         {"1 / 2  Walk", "", "moves 3", "3 moves"},
         false,
         {"moves 3", "3 moves"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.game.state = c.state;
        s.game.captionTicks = c.captionTicks;
        s.game.helpShown = c.helpShown;

        EXPECT_EQ(firstLines(screenTextFor(s.game, c.play, 800, 600, kFont)), c.expected);
    }
}

TEST(ScreenText, AFailedSaveShowsUnderTheCaptionWhileItsTicksLast)
{
    for (const GameState state : {GameState::Title, GameState::Stage, GameState::Ending}) {
        SCOPED_TRACE(static_cast<int>(state));
        Scenario s;
        s.game.state = state;
        s.game.captionTicks = 1;
        s.game.settingsStore.noticeTicks = 1;

        const std::vector<TextPanel> shown = screenTextFor(s.game, {"1 / 2  Walk", ""}, 800, 600, kFont);
        ASSERT_FALSE(shown.empty());
        const TextPanel& last = shown.back();
        EXPECT_EQ(last.lines.front().text, kSaveNoticeLine);
        EXPECT_TRUE(last.backdrop);
        EXPECT_LT(last.box.y, 300);
        // Only the stage has a caption to compare with: the title's first panel is its hint at the
        // bottom, and on the ending the notice stands alone.
        if (state == GameState::Stage) {
            EXPECT_GE(last.box.y, shown.front().box.y + shown.front().box.height) << "below the caption";
        }

        s.game.settingsStore.noticeTicks = 0;
        const std::vector<TextPanel> later = screenTextFor(s.game, {"1 / 2  Walk", ""}, 800, 600, kFont);
        // Exactly one panel fewer shows that the notice goes without disturbing the others.
        EXPECT_EQ(later.size(), shown.size() - 1);
    }
}

TEST(ScreenText, TheCaptionSitsAtTheTopTheHintsAtTheBottomTheHelpCardInTheMiddle)
{
    Scenario s;
    s.game.state = GameState::Title;
    s.game.helpShown = true;
    const std::vector<TextPanel> panels = screenTextFor(s.game, {}, 800, 600, kFont);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_GT(panels[0].box.y, 500);
    const TextBox& card = panels[1].box;
    // Halving whole pixels can lose one, hence the tolerance of 1.
    EXPECT_NEAR(card.y + card.height / 2, 300, 1);

    s.game.state = GameState::Stage;
    s.game.captionTicks = 1;
    s.game.helpShown = false;
    const std::vector<TextPanel> play = screenTextFor(s.game, {"1 / 2  Walk", "hint: a"}, 800, 600, kFont);
    ASSERT_EQ(play.size(), 2u);
    EXPECT_LT(play[0].box.y, 100);
    EXPECT_GT(play[1].box.y, 500);
}

// The panels at the top stand one under the other, none over another.
TEST(ScreenText, TheMoveCounterCaptionAndGoalLineStackAtTheTop)
{
    Scenario s;
    s.game.state = GameState::Stage;
    s.game.captionTicks = 1;
    const std::vector<TextPanel> top =
        screenTextFor(s.game, {"1 / 2  Walk", "", "moves 3", "3 moves"}, 800, 600, kFont);
    ASSERT_EQ(top.size(), 3u);
    for (size_t i = 1; i < top.size(); ++i) {
        // The comparison is strict, so neighbouring panels need a gap and may not even touch.
        EXPECT_GT(top[i].box.y, top[i - 1].box.y + top[i - 1].box.height) << top[i].lines.front().text;
    }
    EXPECT_LT(top.back().box.y, 200);
}

}  // namespace
