#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl_audio.h"
#include "sfx/keeping_platform.h"
#include "sfx/loaded_effects.h"
#include "sfx/wav_writer.h"

namespace {

// Decodes with the desktop game's own mixer edge.
class MixerPlatform : public KeepingPlatform {
public:
    MixerPlatform() { opened = audio.open(); }

    bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) override
    {
        KeepingPlatform::loadSoundChunk(effect, bytes, length);
        return audio.loadChunk(effect, bytes, length);
    }

    SdlAudio audio;
    bool opened = false;
};

TEST(MixerDecode, TheMixerDecodesEveryEffectWholly)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
    const LoadedEffects<MixerPlatform> effects;
    ASSERT_TRUE(effects.platform.opened) << Mix_GetError();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    const auto bytesPerFrame = static_cast<size_t>(channels * SDL_AUDIO_BITSIZE(format) / 8);

    for (size_t i = 0; i < kSoundEffectNames.size(); ++i) {
        EXPECT_TRUE(effects.game.soundLoaded[i]) << kSoundEffectNames[i];
        // Decoded once more here to see the chunk's length: every sample arrives.
        const std::vector<uint8_t>& bytes = effects.platform.handedOver[i];
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        ASSERT_NE(chunk, nullptr) << kSoundEffectNames[i] << ": " << Mix_GetError();
        const double expectedFrames = static_cast<double>(effects.sounds[i].samples.size()) * rate / 44100;
        EXPECT_NEAR(static_cast<double>(chunk->alen / bytesPerFrame), expectedFrames, expectedFrames / 100 + 2)
            << kSoundEffectNames[i];
        Mix_FreeChunk(chunk);
    }
}

TEST(MixerDecode, AFileThatWouldTakeHundredsOfMegabytesStaysSilent)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.open()) << Mix_GetError();
    // 16-bit mono at one frame a second: at the mixer's 44100 Hz stereo its
    // 4 KB of frames would take some 360 MB.
    const std::vector<uint8_t> wave = encodeWav(std::vector<int16_t>(2048, 0x4040), 1);
    EXPECT_FALSE(audio.loadChunk(SoundEffect::Goal, wave.data(), wave.size()));
}

}  // namespace
