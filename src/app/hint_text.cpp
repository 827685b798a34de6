/*
 * Words the current hint for the screen, turning its world direction back into a key by searching
 * the table that walking itself uses.
 */
#include "app/hint_text.h"

#include <cstddef>

#include "app/input.h"
#include "model/game.h"

namespace {

std::string keyName(unsigned char key) { return std::string(1, static_cast<char>(key)); }

}  // namespace

unsigned char hintKey(const Game& game)
{
    const int quadrant = game.camera.viewQuadrant;
    if (game.hint.status != HintStatus::Shown || !isViewQuadrant(quadrant)) {
        return 0;
    }
    for (size_t row = 0; row < kWalkKeys.size(); ++row) {
        // Quadrants count from 1 and columns from 0: in quadrant 3 a hinted kMovePlusX is found in
        // column 2 of row 0, which gives w.
        if (walkKeyTable[row][static_cast<size_t>(quadrant - 1)] == game.hint.moveDir) {
            return kWalkKeys[row];
        }
    }
    return 0;
}

std::string hintText(const Game& game)
{
    switch (game.hint.status) {
    case HintStatus::Off:
        return {};
    case HintStatus::Waiting:
    case HintStatus::Wanted:
    case HintStatus::Searching:
        return "hint: searching...";
    case HintStatus::NoWay:
        return kNoWayText;
    case HintStatus::TooLarge:
        return "hint: too many ways to search";
    case HintStatus::Shown:
        break;
    }
    const unsigned char key = hintKey(game);
    if (key == 0) {
        return {};  // no camera view yet to name the key in; the arrow still shows
    }
    // The mode key toggles, so it is named only when the hinted move and the present mode differ:
    // a jump hinted while jumpMode is 0 reads "hint: x, then d".
    const bool switchMode = game.hint.jump != (game.jumpMode != 0);
    return "hint: " + (switchMode ? keyName(kKeyJumpMode) + ", then " + keyName(key) : keyName(key));
}
