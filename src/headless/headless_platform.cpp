/*
 * Turns each request from the game into a list entry, a counter or a stored value, while time
 * moves only through beginWait and advanceClock.
 */
#include "headless/headless_platform.h"

// Without a decoder any non-empty file counts as decoded; an empty one is
// refused, as a real decoder refuses zero bytes.
bool HeadlessPlatform::loadSoundChunk(SoundEffect, const uint8_t*, size_t length) { return length > 0; }

void HeadlessPlatform::setChunkVolume(int volume) { chunkVolume = volume; }

void HeadlessPlatform::playChunk(SoundEffect effect) { playedSounds.push_back(effect); }

void HeadlessPlatform::showMessage(const std::string& caption, const std::string& text)
{
    messages.push_back({caption, text});
}

void HeadlessPlatform::warn(const std::string& text) { warnings.push_back(text); }

std::optional<std::string> HeadlessPlatform::chooseStageFile()
{
    // An exhausted queue and a queued empty answer both come out as nullopt, a cancelled dialog.
    return takeDialogAnswer(dialogAnswers).value_or(std::nullopt);
}

void HeadlessPlatform::beginWait(uint32_t milliseconds)
{
    waitedMs += milliseconds;
    // waitedMs grows by the full wait either way; with the flag off, clockMs stays put until
    // advanceClock is called.
    if (waitsPassAtOnce) {
        clock_ += milliseconds;
    }
}

uint32_t HeadlessPlatform::clockMs() { return clock_; }

void HeadlessPlatform::requestRedisplay() { ++redisplayRequests; }

void HeadlessPlatform::armNextTick() { ++armedTicks; }

void HeadlessPlatform::advanceClock(uint32_t milliseconds) { clock_ += milliseconds; }
