#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "model/game.h"
#include "sound/sound.h"
#include "sfx/effect_files.h"
#include "sfx/wav_reader.h"
#include "support/temp_folder.h"

// The ten effects written by the tool's library into a game folder and read
// back through the game's own loader; the platform keeps what it was handed
// (see KeepingPlatform).
template <typename PlatformType>
struct LoadedEffects {
    TempFolder folder;
    PlatformType platform;
    Game game{platform, folder.path()};
    std::array<WavSound, kSoundEffectCount> sounds;

    LoadedEffects()
    {
        std::string message;
        EXPECT_TRUE(writeEffectFiles(folder.path(), message)) << message;
        for (size_t i = 0; i < kSoundEffectNames.size(); ++i) {
            loadSound(game, static_cast<SoundEffect>(i));
            const std::optional<WavSound> sound = parseWav(platform.handedOver[i]);
            EXPECT_TRUE(sound.has_value()) << kSoundEffectNames[i] << " is not a WAV file after loading";
            sounds[i] = sound.value_or(WavSound{});
        }
    }

    const std::vector<int16_t>& samples(SoundEffect effect) const
    {
        return sounds[static_cast<size_t>(effect)].samples;
    }
};
