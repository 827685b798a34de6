#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "model/platform.h"
#include "render/still_screen.h"
#include "model/dialog_answers.h"

class GtkSession;
class SdlAudio;
struct DesktopSession;

// The platform of the desktop game: SDL_mixer for the effects, GTK for the
// message boxes and the open dialog, GLUT for redisplays and the tick, the
// standard library for the clock and the waits.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform(SdlAudio& audio, GtkSession& gtk, std::filesystem::path folder);

    // The session whose tick armNextTick arms and whose screen a redisplay
    // looks at; set once the session exists.
    void attach(DesktopSession& session) { session_ = &session; }

    // From here on the run follows a script: the clock moves on only by the
    // script's ticks and a wait passes at once, as in tumbix-sim; the open
    // dialog gives only the answers queued for it; and messages go to the
    // standard error, since nobody is there to close a box.
    void followScript() { scripted_ = true; }
    void moveScriptClock(uint32_t milliseconds) { scriptClockMs_ += milliseconds; }

    // What the next open dialogs answer, before anyone is asked.
    DialogAnswers& dialogAnswers() { return dialogAnswers_; }

    bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) override;
    void setChunkVolume(int volume) override;
    void playChunk(SoundEffect effect) override;
    void showMessage(const std::string& caption, const std::string& text) override;
    std::optional<std::string> chooseStageFile() override;
    void beginWait(uint32_t milliseconds) override;
    uint32_t clockMs() override;
    void requestRedisplay() override;
    void armNextTick() override;

private:
    SdlAudio& audio_;
    GtkSession& gtk_;
    std::filesystem::path folder_;  // where the open dialog starts
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    DesktopSession* session_ = nullptr;
    bool scripted_ = false;
    uint32_t scriptClockMs_ = 0;
    DialogAnswers dialogAnswers_;
    StillScreenFrames stillFrames_;
};
