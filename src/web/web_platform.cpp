#include "web/web_platform.h"

#include <cstring>
#include <utility>

#include <emscripten.h>

#include "web/page_calls.h"

namespace {

// Web Audio decodes later, on its own; the header tells at once whether the
// bytes are a WAV file at all.
bool looksLikeWav(const uint8_t* bytes, size_t length)
{
    return length >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0;
}

}  // namespace

bool WebPlatform::loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length)
{
    if (!looksLikeWav(bytes, length)) {
        return false;
    }
    pageLoadSound(static_cast<int>(effect), bytes, length);
    return true;
}

void WebPlatform::setChunkVolume(int volume) { pageSetVolume(volume); }

void WebPlatform::playChunk(SoundEffect effect) { pagePlaySound(static_cast<int>(effect)); }

void WebPlatform::showMessage(const std::string& caption, const std::string& text)
{
    pageShowMessage(caption.c_str(), text.c_str());
}

std::optional<std::string> WebPlatform::chooseStageFile() { return std::exchange(dialogAnswer_, std::nullopt); }

// The page's clock runs on; the frame loop keeps ticking through the wait.
void WebPlatform::beginWait(uint32_t) {}

uint32_t WebPlatform::clockMs() { return static_cast<uint32_t>(emscripten_get_now()); }

void WebPlatform::requestRedisplay() { redisplay_ = true; }

void WebPlatform::armNextTick() {}

void WebPlatform::answerNextDialog(std::string path) { dialogAnswer_ = std::move(path); }

bool WebPlatform::takeRedisplay() { return std::exchange(redisplay_, false); }
