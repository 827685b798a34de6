#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/platform.h"

// The Platform of the page: Web Audio for the sounds, HTML dialogs for the
// messages, the file picker's answer for File/Open, and the page's clock.
// The ticks are paced by the frame loop, so arming one does nothing.
class WebPlatform : public Platform {
public:
    bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) override;
    void setChunkVolume(int volume) override;
    void playChunk(SoundEffect effect) override;
    void showMessage(const std::string& caption, const std::string& text) override;
    std::optional<std::string> chooseStageFile() override;
    void beginWait(uint32_t milliseconds) override;
    uint32_t clockMs() override;
    void requestRedisplay() override;
    void armNextTick() override;

    // The file picker works apart from the game: once it has a file, the
    // menu entry runs with this as the dialog's answer.
    void answerNextDialog(std::string path);
    // Whether a redisplay was asked for since the last call.
    bool takeRedisplay();

private:
    std::optional<std::string> dialogAnswer_;
    bool redisplay_ = true;
};
