/*
 * Plays effects through the platform unless sound is off, and limits repeats by a time gate.
 */
#include "app/sound.h"

#include "app/game.h"

void playSound(Game& game, SoundEffect effect)
{
    if (game.settings.soundOff != 0) {
        return;
    }
    game.platform.playChunk(effect);
}

bool soundGatePass(Game& game, SoundGate& gate)
{
    const uint32_t now = game.platform.clockMs();
    // Exactly interval milliseconds is still too soon; a refused call leaves the stamp alone, so
    // refusals do not prolong the wait.
    if (now - gate.stamp > gate.interval) {
        gate.stamp = now;
        return true;
    }
    return false;
}

void loadSound(Game&, SoundEffect) {}

void changeVolume(Game&, int) {}
