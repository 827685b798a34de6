#include "render/screen_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "model/game.h"

namespace {

// Room around the text inside a backdrop.
constexpr int kPadding = 8;
// Distance of the caption from the top edge and of a bottom line from the
// bottom edge.
constexpr int kEdgeMargin = 24;

// Between two panels stacked at the top.
constexpr int kPanelGap = 6;

constexpr std::string_view kEmDash = "\u2014";

// The font has plain ASCII only: a dash shows as "-", each other character,
// however many bytes UTF-8 gives it, as one question mark.
std::string printable(std::string_view text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (text.substr(i, kEmDash.size()) == kEmDash) {
            shown += '-';
            i += kEmDash.size() - 1;
        } else if (byte < 0x80 || byte >= 0xC0) {
            // A byte from 0x80 to 0xBF goes on a character already shown.
            shown += byte >= 0x20 && byte < 0x7F ? text[i] : '?';
        }
    }
    return shown;
}

int widestLine(const std::vector<std::string>& lines)
{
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

TextPanel layOutPanel(const std::vector<std::string>& text, int top, bool backdrop, int windowWidth,
                      int windowHeight, FontMetrics font)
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

std::vector<std::string> helpCardLines(Hints hints)
{
    const bool offered = hints == Hints::Offered;
    const std::string hintKey = offered ? "hint: the next move" : "hints: in the desktop game only";
    const std::string hintButton = offered ? "hint" : "hint: desktop only";
    return {
        "KEYS",
        "  w a s d        walk away, left, toward you, right",
        "  x              jump mode on/off: w a s d then jump",
        "  arrow keys     turn and tilt the camera",
        "  .  ,           camera farther, nearer",
        "  space          camera back to its first view",
        "  u  Backspace   undo the last move",
        "  r              restart the stage",
        "  h              " + hintKey,
        "  F1             this help on/off",
        "  Up Down Enter  on the title: start or continue",
        "",
        "GAMEPAD",
        "  d-pad, left stick  walk             A      jump mode",
        "  right stick        turn and tilt    Y      undo",
        "  L, R shoulder      turn             X      " + hintButton,
        "  L, R trigger       farther, nearer  Back   restart",
        "  Start              Enter on the title",
        "",
        "MENU (right mouse button), top to bottom",
        "  fairu > hiraku                 File > open a stage file",
        "  kouka-on > dai, shou, nashi    Sound > louder, softer, off",
        "  risutaato                      Restart the stage",
        "  taitoru                        Back to the title",
    };
}

std::vector<TextPanel> screenTextFor(const Game& game, const PlayLines& play, int windowWidth, int windowHeight,
                                     FontMetrics font, Hints hints)
{
    std::vector<TextPanel> panels;
    const auto add = [&](const std::vector<std::string>& lines, int top, bool backdrop) {
        panels.push_back(layOutPanel(lines, top, backdrop, windowWidth, windowHeight, font));
    };
    if (game.state == GameState::Title) {
        add({kTitleHintLine}, -kEdgeMargin, false);
    }
    if (stageInPlay(game.state)) {
        int top = kEdgeMargin;
        const auto addAtTop = [&](const std::string& line) {
            add({line}, top, true);
            top += panelHeight({line}, font) + kPanelGap;
        };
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
    if (game.helpShown) {
        const std::vector<std::string> card = helpCardLines(hints);
        add(card, (windowHeight - panelHeight(card, font)) / 2, true);
    }
    return panels;
}
