#pragma once

#include <cstdint>

#include "model/game.h"

// An effect that repeats while its cause lasts, the game's gate for it and
// the milliseconds that must pass, strictly, before it sounds again.
struct GatedEffect {
    SoundEffect effect;
    SoundGate GameRecord::*gate;
    uint32_t intervalMs;
};

inline constexpr GatedEffect kStopSound{SoundEffect::Stop, &GameRecord::stopGate, 250};     // the ball against a block
inline constexpr GatedEffect kGreenSound{SoundEffect::Green, &GameRecord::greenGate, 700};  // a green block pushed
inline constexpr GatedEffect kFallSound{SoundEffect::Fall, &GameRecord::fallGate, 2000};    // the ball with no ground

// Starts the effect only when more than its interval has passed since its
// gate last passed. The gate is consulted first, so its stamp moves on even
// while sound is off.
void playGatedSound(Game& game, const GatedEffect& gated);
