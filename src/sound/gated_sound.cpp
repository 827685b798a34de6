#include "sound/gated_sound.h"

#include "sound/sound.h"

namespace {

// True, renewing the stamp, when the interval has passed.
bool gatePasses(Game& game, const GatedEffect& gated)
{
    SoundGate& gate = game.*gated.gate;
    const uint32_t now = game.platform.clockMs();
    if (now - gate.stamp > gated.intervalMs) {
        gate.stamp = now;
        return true;
    }
    return false;
}

}  // namespace

void playGatedSound(Game& game, const GatedEffect& gated)
{
    if (gatePasses(game, gated)) {
        playSound(game, gated.effect);
    }
}
