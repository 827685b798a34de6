#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "model/sound_effect.h"

// Everything the game asks of the world outside it. The desktop build gives
// real implementations; tests and the headless runner give one that records
// what was asked and keeps a virtual clock.
class Platform {
public:
    virtual ~Platform() = default;

    // Decodes one unscrambled sound file into the effect's chunk; false when
    // it cannot be decoded, leaving the effect silent.
    virtual bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) = 0;
    // Sets the volume (0..128) of every loaded chunk.
    virtual void setChunkVolume(int volume) = 0;
    // Starts one effect on the first free channel; the caller has already
    // checked that sound is on.
    virtual void playChunk(SoundEffect effect) = 0;

    // A modal message box with one OK button; an empty caption shows the
    // platform's default one.
    virtual void showMessage(const std::string& caption, const std::string& text) = 0;
    // A problem the player should know of that stops nothing (settings that
    // cannot be saved): one line on the standard error.
    virtual void warn(const std::string& text) { std::fprintf(stderr, "tumbix: %s\n", text.c_str()); }
    // The open-file dialog; nothing when cancelled. The path is as the
    // dialog returns it (absolute, or relative to the game folder).
    virtual std::optional<std::string> chooseStageFile() = 0;

    // A wait of this length begins (the goal pause, the ending); the game
    // checks clockMs() against its end on each tick. A platform with a
    // virtual clock moves it on at once, so the wait ends on the same tick.
    virtual void beginWait(uint32_t milliseconds) = 0;
    // Monotonic milliseconds since start; read by the sound gates and the waits.
    virtual uint32_t clockMs() = 0;

    virtual void requestRedisplay() = 0;
    // Arms the next 10 ms tick. The tick calls it after its own work, so
    // consecutive ticks start 10 ms plus the tick's running time apart.
    virtual void armNextTick() = 0;
};
