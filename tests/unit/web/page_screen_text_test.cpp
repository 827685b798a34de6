/*
 * Checks the text the page shows over a stage by flattening its panels into one list of lines. A
 * prepared stage gives a known move count and caption; the tests then ask for a hint or open the
 * help card and compare the lines.
 */
#include "web/page_screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/hint_text.h"
#include "app/input.h"
#include "app/pad_input.h"
#include "render/help_card.h"
#include "support/scenario.h"

namespace {

// Keeps the order of the panels and of the lines in them, but not which panel a line came from.
std::vector<std::string> allLines(const std::vector<TextPanel>& panels)
{
    std::vector<std::string> lines;
    for (const TextPanel& panel : panels) {
        for (const TextLine& line : panel.lines) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// Two cells of floor, the ball on the first, the goal on the second.
const std::vector<int> kFloor{2, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1};

struct PageStage {
    Scenario s;

    PageStage()
    {
        s.loadStage(kFloor);
        // The caption is made from these: entry 1 of 2, named by "01-first-steps.dat", reads "1 /
        // 2  First steps".
        s.game.stageList = {"STAGE/1-walk/01-first-steps.dat", "STAGE/1-walk/02-corners.dat"};
        s.game.currentStage = 1;
        s.game.captionTicks = 10;
    }
};

// The page's hint worker answers h and the pad's X as the desktop's
// search does, so the line saying a search runs shows as there.
TEST(PageScreenText, ShowsTheCaptionAndTheHintLineWhenAHintIsAskedFor)
{
    // The lambdas capture nothing, so they convert to plain function pointers and fit in one
    // table.
    const std::vector<std::pair<const char*, void (*)(Game&)>> requests = {
        {"h", [](Game& game) { onKeyDown(game, kKeyHint); }},
        {"X", [](Game& game) { onPadButton(game, PadButton::X, true); }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        PageStage p;
        request(p.s.game);
        const std::string hint = hintText(p.s.game);
        ASSERT_FALSE(hint.empty());

        EXPECT_EQ(allLines(pageScreenText(p.s.game)),
                  (std::vector<std::string>{"moves 0", "1 / 2  First steps", hint}));
        // With no caption ticks left the caption's line goes, while the move count and the hint
        // stay.
        p.s.game.captionTicks = 0;
        EXPECT_EQ(allLines(pageScreenText(p.s.game)), (std::vector<std::string>{"moves 0", hint}));
    }
}

TEST(PageScreenText, TheHelpCardIsThePagesWithItsHints)
{
    PageStage p;
    p.s.game.helpShown = true;
    const std::vector<std::string> lines = allLines(pageScreenText(p.s.game));

    EXPECT_EQ(lines.at(1), "1 / 2  First steps");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  h              hint: the next move"), lines.end());
    // None of the lines meant for the desktop's keys may appear on the page's card.
    for (const char* line : kDesktopKeyLines) {
        EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

}  // namespace
