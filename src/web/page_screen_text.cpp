#include "web/page_screen_text.h"

#include <string>

#include "app/stage_caption.h"
#include "model/game.h"

std::vector<TextPanel> pageScreenText(const Game& game)
{
    const PlayLines play{game.captionTicks > 0 ? stageCaption(game) : std::string(), std::string()};
    return screenTextFor(game, play, kCanvasWidth, kCanvasHeight, kPageFont, Hints::DesktopOnly);
}
