#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/sound_effect.h"

struct Mix_Chunk;

// The audio device and the ten decoded effects. Only SDL's audio subsystem
// is started, and without SDL's signal handlers, so that the game still
// stops on a termination signal. SDL allocates through the game's own
// functions, which refuse any single block past 64 MB.
class SdlAudio {
public:
    SdlAudio();
    // Halts every channel, frees the chunks, then closes the device.
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // 44100 Hz, signed 16-bit little-endian stereo, 1024-frame chunks.
    // Without a device every effect stays silent.
    bool open();
    // Why the last SDL call failed.
    static const char* lastError();

    // Decodes one unscrambled sound file, whatever its container; false
    // leaves the effect silent.
    bool loadChunk(SoundEffect effect, const uint8_t* bytes, size_t length);
    void setVolume(int volume);
    // Once, on the first free channel; a silent effect or a full mixer drops it.
    void play(SoundEffect effect);

private:
    Mix_Chunk*& chunk(SoundEffect effect);

    bool started_ = false;
    bool opened_ = false;
    std::array<Mix_Chunk*, kSoundEffectCount> chunks_{};
};
