#include "web/page_screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/hint_text.h"
#include "app/input.h"
#include "app/pad_input.h"
#include "support/scenario.h"

namespace {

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
        s.game.stageList = {"STAGE/1-walk/01-first-steps.dat", "STAGE/1-walk/02-corners.dat"};
        s.game.currentStage = 1;
        s.game.captionTicks = 10;
    }
};

// Nothing on the page answers h or the pad's X, so a line saying a search
// runs would stay for good.
TEST(PageScreenText, ShowsTheCaptionButNoHintLineWhenAHintIsAskedFor)
{
    const std::vector<std::pair<const char*, void (*)(Game&)>> requests = {
        {"h", [](Game& game) { onKeyDown(game, kKeyHint); }},
        {"X", [](Game& game) { onPadButton(game, PadButton::X, true); }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        PageStage p;
        request(p.s.game);
        ASSERT_FALSE(hintText(p.s.game).empty());

        EXPECT_EQ(allLines(pageScreenText(p.s.game)), (std::vector<std::string>{"moves 0", "1 / 2  First steps"}));
        p.s.game.captionTicks = 0;
        EXPECT_EQ(allLines(pageScreenText(p.s.game)), std::vector<std::string>{"moves 0"});
    }
}

TEST(PageScreenText, TheHelpCardSendsThePlayerToTheDesktopGameForHints)
{
    PageStage p;
    p.s.game.helpShown = true;
    const std::vector<std::string> lines = allLines(pageScreenText(p.s.game));

    EXPECT_EQ(lines.at(1), "1 / 2  First steps");
    for (const char* line : {"  h              hints: in the desktop game only", "  X      hint: desktop only"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("next move"), std::string::npos) << line;
    }
}

}  // namespace
