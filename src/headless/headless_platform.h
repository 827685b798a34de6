#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/dialog_answers.h"
#include "model/platform.h"

// A platform with no window and no audio device: it records what the game
// asks for and keeps a virtual clock, so that a run is repeatable to the bit.
class HeadlessPlatform : public Platform {
public:
    struct Message {
        std::string caption;
        std::string text;
    };

    bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) override;
    void setChunkVolume(int volume) override;
    void playChunk(SoundEffect effect) override;
    void showMessage(const std::string& caption, const std::string& text) override;
    void warn(const std::string& text) override;
    std::optional<std::string> chooseStageFile() override;
    void beginWait(uint32_t milliseconds) override;
    uint32_t clockMs() override;
    void requestRedisplay() override;
    void armNextTick() override;

    // Moves the virtual clock on, as the passing of one tick does.
    void advanceClock(uint32_t milliseconds);

    // What the game asked for, in order; the owner clears them as it reads.
    std::vector<SoundEffect> playedSounds;
    std::vector<Message> messages;
    std::vector<std::string> warnings;
    int redisplayRequests = 0;
    int armedTicks = 0;
    int chunkVolume = -1;
    uint32_t waitedMs = 0;

    // A wait passes at once, as the runner needs; off, it passes only as the
    // clock is moved on, as on a window's real clock.
    bool waitsPassAtOnce = true;

    // Answers for the next open-file dialogs, in order; none left means the
    // dialog is cancelled.
    DialogAnswers dialogAnswers;

private:
    uint32_t clock_ = 0;
};
