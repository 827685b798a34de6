/*
 * Builds the help card as plain text lines, top to bottom: keys, gamepad, menu, blocks. The key
 * lines are fixed text, while the gamepad buttons and menu entries are put together from the
 * model's tables, so a change there shows up here. Columns are lined up with spaces, which relies
 * on a font of fixed character width.
 */
#include "render/help_card.h"

#include <algorithm>
#include <cstddef>

#include "model/menu_words.h"
#include "model/pad_buttons.h"

namespace {

constexpr size_t kButtonWidth = 7;

// Pads the name to kButtonWidth so that the words start in one column: a name of 5 characters gets
// 2 spaces. The min keeps the unsigned subtraction from wrapping round; a name of 7 or more gets
// no space at all.
std::string padButtonLine(const PadButtonRole& role)
{
    const std::string name = role.name;
    return "  " + name + std::string(kButtonWidth - std::min(kButtonWidth, name.size()), ' ') + role.words;
}

std::string english(MenuWords words) { return words.english; }

}  // namespace

std::vector<std::string> helpCardLines(HelpCardFor card)
{
    std::vector<std::string> lines = {
        "KEYS",
        "  w a s d        walk away, left, toward you, right",
        "  x              jump mode on/off: w a s d then jump",
        "  arrow keys     turn and tilt the camera",
        "  .  ,           camera farther, nearer",
        "  space          camera back to its first view",
        "  u  Backspace   undo the last move",
        "  r              restart the stage",
        "  h              hint: the next move",
        "  p              pause; Esc on the pause card: back to the title",
        "  F1             this help on/off",
        "  Up Down Enter  on the title: start or continue",
        "  Tab            on the title: the stages",
    };
    // A page cannot be quit, nor be steered by the mouse, and F11 is its
    // browser's own.
    if (card == HelpCardFor::Desktop) {
        lines.insert(lines.end(), kDesktopKeyLines.begin(), kDesktopKeyLines.end());
    }
    lines.insert(lines.end(), {"", "GAMEPAD", "  d-pad, left stick   walk; Up, Down on the title and the stages",
                               "  right stick, L, R   turn and tilt; L, R triggers farther, nearer"});
    for (const PadButtonRole& role : kPadButtonRoles) {
        lines.push_back(padButtonLine(role));
    }
    // The gaps after the menu words are fixed, so a longer or shorter word in the model's table
    // shifts the description behind it, and the spaces here must be changed to match.
    const std::vector<std::string> rest = {
        "",
        "MENU (right mouse button), top to bottom",
        "  " + english(kFileWords) + " > " + english(kOpenWords) + "                open a stage file",
        "  " + english(kSoundWords) + " > " + english(kLouderWords) + ", " + english(kSofterWords) + ", " +
            english(kOffWords) + "  the effects' volume",
        "  " + english(kRestartWords) + "                       restart the stage",
        "  " + english(kTitleWords) + "                         back to the title",
        "",
        "BLOCKS",
        "  red     breaks after two knocks from the side",
        "  green   can be pushed one cell along",
        "  blue    an elevator: lifts the ball or a loose block",
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}
