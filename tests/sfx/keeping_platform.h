#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/sound_effect.h"
#include "headless/headless_platform.h"

// The headless platform, also keeping the bytes the loader hands over for
// decoding: the unscrambled file as the mixer sees it.
class KeepingPlatform : public HeadlessPlatform {
public:
    bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) override
    {
        handedOver[static_cast<size_t>(effect)].assign(bytes, bytes + length);
        return HeadlessPlatform::loadSoundChunk(effect, bytes, length);
    }

    std::array<std::vector<uint8_t>, kSoundEffectCount> handedOver;
};
