#include "platform/desktop_platform.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <utility>

#include "platform/desktop_session.h"
#include "platform/glut_callbacks.h"
#include "platform/gtk_dialogs.h"
#include "platform/sdl_audio.h"

DesktopPlatform::DesktopPlatform(SdlAudio& audio, GtkSession& gtk, std::filesystem::path folder)
    : audio_(audio), gtk_(gtk), folder_(std::move(folder))
{
}

bool DesktopPlatform::loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length)
{
    return audio_.loadChunk(effect, bytes, length);
}

void DesktopPlatform::setChunkVolume(int volume) { audio_.setVolume(volume); }

void DesktopPlatform::playChunk(SoundEffect effect) { audio_.play(effect); }

void DesktopPlatform::showMessage(const std::string& caption, const std::string& text)
{
    if (scripted_) {
        std::fprintf(stderr, "tumbix: %s: %s\n", caption.c_str(), text.c_str());
        return;
    }
    showMessageDialog(gtk_, caption, text);
}

std::optional<std::string> DesktopPlatform::chooseStageFile()
{
    if (std::optional<std::optional<std::string>> answer = takeDialogAnswer(dialogAnswers_)) {
        return *answer;
    }
    if (scripted_) {
        return std::nullopt;
    }
    const ScreenRect gameWindow{glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y), glutGet(GLUT_WINDOW_WIDTH),
                                glutGet(GLUT_WINDOW_HEIGHT)};
    return chooseStageFileDialog(gtk_, folder_, gameWindow);
}

// The real clock runs on its own; the ticks go on and the window answers.
void DesktopPlatform::beginWait(uint32_t milliseconds)
{
    if (scripted_) {
        scriptClockMs_ += milliseconds;
    }
}

uint32_t DesktopPlatform::clockMs()
{
    if (scripted_) {
        return scriptClockMs_;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    return static_cast<uint32_t>(elapsed.count());
}

void DesktopPlatform::requestRedisplay()
{
    // A tick already due when the window closes still runs once, with no
    // window left to redraw.
    if (glutGetWindow() == 0) {
        return;
    }
    // The title and the ending stand still between changes: drawing them
    // again every tick would only keep a core busy. The window system's own
    // redraws (uncovered, resized) come on their own.
    if (session_ != nullptr && !stillFrames_.showsNew(session_->game)) {
        return;
    }
    glutPostRedisplay();
}

void DesktopPlatform::armNextTick()
{
    if (session_ != nullptr) {
        armTick(*session_);
    }
}
