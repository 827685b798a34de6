/*
 * Recognises a sound file's container by comparing its opening bytes with a short list of magics.
 */
#include "sound/sound_container.h"

#include <algorithm>
#include <array>
#include <cstring>

bool knownSoundContainer(const uint8_t* bytes, size_t length)
{
    constexpr size_t kMagicLength = 4;
    constexpr std::array<const char*, 5> kMagics = {"RIFF", "WAVE", "FORM", "Crea", "OggS"};
    // memcmp reads four bytes, so shorter input is refused first.
    if (length < kMagicLength) {
        return false;
    }
    return std::any_of(kMagics.begin(), kMagics.end(),
                       [bytes](const char* magic) { return std::memcmp(bytes, magic, kMagicLength) == 0; });
}
