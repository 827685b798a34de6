#pragma once

#include <cstdint>
#include <vector>

#include "model/sound_effect.h"

// The samples of one effect, mono 16-bit at kSampleRate. The same on every
// call, build and machine.
std::vector<int16_t> synthesizeEffect(SoundEffect effect);
