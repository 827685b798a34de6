#pragma once

#include "sound/sound.h"

// Starts an effect only when its gate passes. The gate is consulted first,
// so its stamp moves on even while sound is off.
inline void playGatedSound(Game& game, SoundGate& gate, SoundEffect effect)
{
    if (soundGatePass(game, gate)) {
        playSound(game, effect);
    }
}
