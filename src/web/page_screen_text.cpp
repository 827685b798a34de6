/*
 * Lays out the game's text for the page's canvas size, font and help card.
 */
#include "web/page_screen_text.h"

#include <string>

#include "app/play_lines.h"
#include "model/game.h"

std::vector<TextPanel> pageScreenText(const Game& game)
{
    return screenTextFor(game, playLinesFor(game), kCanvasWidth, kCanvasHeight, kPageFont, HelpCardFor::Page);
}
