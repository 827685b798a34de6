#pragma once

#include <cstddef>
#include <cstdint>

// Whether a sound file's bytes open as one of the containers the game's
// chunk loader was made for, told by their first four bytes as that loader
// told them: WAVE ("RIFF" or "WAVE"), AIFF ("FORM"), VOC ("Crea") or Ogg
// ("OggS"). Newer mixers hand anything else to their music decoders, down to
// a tracker-module reader that takes any bytes at all for a try; no sound
// effect is such a file, and each try costs a large allocation.
bool knownSoundContainer(const uint8_t* bytes, size_t length);
