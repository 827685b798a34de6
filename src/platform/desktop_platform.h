#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "model/platform.h"
#include "render/still_screen.h"

class GtkSession;
class SdlAudio;
struct Game;

// The platform of the desktop game: SDL_mixer for the effects, GTK for the
// message boxes and the open dialog, GLUT for redisplays and the tick, the
// standard library for the clock and the waits.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform(SdlAudio& audio, GtkSession& gtk, std::filesystem::path folder);

    // The game whose tick armNextTick arms and whose screen a redisplay
    // looks at; set once the game exists.
    void attach(Game& game) { game_ = &game; }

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
    Game* game_ = nullptr;
    // The title or ending last asked to be drawn, while one stands.
    std::optional<StillScreenLook> requestedLook_;
};
