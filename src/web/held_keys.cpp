/*
 * Remembers which character keys are down, so that they can be released together.
 */
#include "web/held_keys.h"

void HeldKeys::deliver(Game& game, bool pressed, GameKey key)
{
    // Special keys are not remembered, as deliverKey ignores their releases.
    if (!key.special) {
        if (pressed) {
            held_.insert(key.code);
        } else if (held_.erase(key.code) == 0) {
            return;
        }
    }
    deliverKey(game, pressed, key);
}

void HeldKeys::releaseAll(Game& game)
{
    for (const int code : held_) {
        deliverKey(game, false, {false, code});
    }
    held_.clear();
}
