#include "render/screen_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "model/game.h"
#include "render/chooser_text.h"

namespace {

// Room around the text inside a backdrop.
constexpr int kPadding = 8;
// Distance of the caption from the top edge and of a bottom line from the
// bottom edge.
constexpr int kEdgeMargin = 24;

// Between two panels stacked at the top.
constexpr int kPanelGap = 6;

constexpr std::string_view kEmDash = "\u2014";

constexpr std::string_view kEllipsis = "\u2026";

// The font has plain ASCII only: a dash shows as "-", an ellipsis as "...",
// each other character, however many bytes UTF-8 gives it, as one question
// mark.
std::string printable(std::string_view text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (text.substr(i, kEmDash.size()) == kEmDash) {
            shown += '-';
            i += kEmDash.size() - 1;
        } else if (text.substr(i, kEllipsis.size()) == kEllipsis) {
            shown += "...";
            i += kEllipsis.size() - 1;
        } else if (byte < 0x80 || byte >= 0xC0) {
            // A byte from 0x80 to 0xBF goes on a character already shown.
            shown += byte >= 0x20 && byte < 0x7F ? text[i] : '?';
        }
    }
    return shown;
}

int widestLine(const std::vector<std::string>& lines)
{
    // With no lines the widest stays 0, and the box is padding alone.
    size_t widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, line.size());
    }
    return static_cast<int>(widest);
}

// Where a span of a given length starts so that it is centred, or at 0 when
// it does not fit.
int centred(int span, int room) { return std::max(0, (room - span) / 2); }

int panelHeight(const std::vector<std::string>& lines, FontMetrics font)
{
    return static_cast<int>(lines.size()) * font.lineHeight + 2 * kPadding;
}

}  // namespace

TextPanel layOutPanel(const std::vector<std::string>& text, int top, bool backdrop, int windowWidth, int windowHeight,
                      FontMetrics font)
{
    std::vector<std::string> lines;
    for (const std::string& line : text) {
        lines.push_back(printable(line));
    }
    const int width = widestLine(lines) * font.charWidth + 2 * kPadding;
    const int height = panelHeight(lines, font);
    const int wantedTop = top >= 0 ? top : windowHeight + top - height;
    const int y = std::max(0, std::min(wantedTop, windowHeight - height));
    TextPanel panel{backdrop, TextBox{centred(width, windowWidth), y, width, height}, {}};
    int baseline = y + kPadding;
    for (const std::string& line : lines) {
        baseline += font.lineHeight;
        panel.lines.push_back(TextLine{panel.box.x + kPadding, baseline, line});
    }
    return panel;
}

std::vector<TextPanel> screenTextFor(const Game& game, const PlayLines& play, int windowWidth, int windowHeight,
                                     FontMetrics font, HelpCardFor card)
{
    std::vector<TextPanel> panels;
    const auto add = [&](const std::vector<std::string>& lines, int top, bool backdrop) {
        panels.push_back(layOutPanel(lines, top, backdrop, windowWidth, windowHeight, font));
    };
    if (game.state == GameState::Title) {
        add({kTitleHintLine}, -kEdgeMargin, false);
        if (game.chooser.shown) {
            const std::vector<std::string> chooser = chooserLines(game);
            add(chooser, (windowHeight - panelHeight(chooser, font)) / 2, true);
        }
    }
    int top = kEdgeMargin;
    const auto addAtTop = [&](const std::string& line) {
        add({line}, top, true);
        top += panelHeight({line}, font) + kPanelGap;
    };
    if (stageInPlay(game.state)) {
        if (!play.moves.empty()) {
            addAtTop(play.moves);
        }
        if (game.captionTicks > 0 && !play.caption.empty()) {
            addAtTop(play.caption);
        }
        if (!play.goal.empty()) {
            addAtTop(play.goal);
        }
        if (!play.hint.empty()) {
            add({play.hint}, -kEdgeMargin, true);
        }
    }
    // Under whatever the top shows, so that nothing hides it.
    if (game.settingsStore.noticeTicks > 0) {
        addAtTop(kSaveNoticeLine);
    }
    if (stageInPlay(game.state) && game.paused) {
        add({kPauseCardLine}, windowHeight / 3, true);
    }
    if (game.helpShown) {
        const std::vector<std::string> lines = helpCardLines(card);
        add(lines, (windowHeight - panelHeight(lines, font)) / 2, true);
    }
    return panels;
}
