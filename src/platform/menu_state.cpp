#include "platform/menu_state.h"

#include "model/game.h"
#include "sound/sound.h"

MenuState menuStateOf(const Game& game)
{
    // Any value but 0 mutes, as playing an effect reads it.
    return MenuState{game.settings.soundOff != 0, game.settings.volume};
}

std::string volumeLine(MenuState state)
{
    return "音量 " + std::to_string(state.volume) + " / " + std::to_string(kMaxVolume);
}
