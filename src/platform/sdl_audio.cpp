#include "platform/sdl_audio.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/sound_container.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;

// Six minutes of sound at the mixer's rate and format: no effect comes near
// it. A damaged file that claims a rate of a few hertz would otherwise have
// the mixer ask for gigabytes to convert it; refused, the effect stays silent.
constexpr size_t kLargestAllocation = size_t{64} << 20;

void* cappedMalloc(size_t size) { return size > kLargestAllocation ? nullptr : std::malloc(size); }

void* cappedCalloc(size_t count, size_t size)
{
    return size != 0 && count > kLargestAllocation / size ? nullptr : std::calloc(count, size);
}

void* cappedRealloc(void* block, size_t size)
{
    return size > kLargestAllocation ? nullptr : std::realloc(block, size);
}

}  // namespace

SdlAudio::SdlAudio()
{
    SDL_SetMemoryFunctions(cappedMalloc, cappedCalloc, cappedRealloc, std::free);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_Init(SDL_INIT_AUDIO) == 0;
}

SdlAudio::~SdlAudio()
{
    if (opened_) {
        Mix_HaltChannel(-1);
        for (Mix_Chunk* loaded : chunks_) {
            if (loaded != nullptr) {
                Mix_FreeChunk(loaded);
            }
        }
        Mix_CloseAudio();
    }
    if (started_) {
        SDL_Quit();
    }
}

bool SdlAudio::open()
{
    opened_ = started_ && Mix_OpenAudio(kSampleRate, AUDIO_S16LSB, kOutputChannels, kChunkFrames) == 0;
    return opened_;
}

const char* SdlAudio::lastError() { return SDL_GetError(); }

Mix_Chunk*& SdlAudio::chunk(SoundEffect effect) { return chunks_[static_cast<size_t>(effect)]; }

bool SdlAudio::loadChunk(SoundEffect effect, const uint8_t* bytes, size_t length)
{
    if (!opened_) {
        return false;
    }
    Mix_Chunk*& slot = chunk(effect);
    if (slot != nullptr) {
        Mix_FreeChunk(slot);
        slot = nullptr;
    }
    if (!knownSoundContainer(bytes, length)) {
        return false;
    }
    // The stream is closed here rather than by the mixer: asked to close it,
    // the mixer leaves it open when the data is shorter than 12 bytes.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(length));
    slot = Mix_LoadWAV_RW(stream, 0);
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    return slot != nullptr;
}

void SdlAudio::setVolume(int volume)
{
    for (Mix_Chunk* loaded : chunks_) {
        if (loaded != nullptr) {
            Mix_VolumeChunk(loaded, volume);
        }
    }
}

void SdlAudio::play(SoundEffect effect)
{
    if (Mix_Chunk* loaded = chunk(effect)) {
        Mix_PlayChannelTimed(-1, loaded, 0, -1);
    }
}
