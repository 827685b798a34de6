#pragma once

#include <cstddef>
#include <cstdint>

#include "model/sound_effect.h"

struct Game;

// The offset the sound files are scrambled with: every stored byte is the
// plain byte plus this key, modulo 256.
inline constexpr uint8_t kSoundKey = 0x5A;

// The largest sound file the game accepts.
inline constexpr size_t kSoundFileLimit = 1048576;

// The loudest volume, on the mixer's scale.
inline constexpr int kMaxVolume = 128;

// Starts one effect unless sound is off.
void playSound(Game& game, SoundEffect effect);

// Reads and unscrambles one effect's file into its buffer and hands it to the
// platform to decode.
void loadSound(Game& game, SoundEffect effect);

// The sound menu: 1 louder, 2 softer, 3 off; anything else does nothing.
void changeVolume(Game& game, int menuValue);
