// A sound file through the game's loader: read whole, unscrambled, and
// decoded by the desktop game's mixer over SDL's silent audio driver.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/game.h"
#include "sound/sound.h"
#include "fuzz_folder.h"
#include "headless/headless_platform.h"
#include "platform/sdl_audio.h"
#include "soak/reused_game.h"

namespace {

// Records like the headless platform, but decodes for real.
class DecodingPlatform : public HeadlessPlatform {
public:
    explicit DecodingPlatform(SdlAudio& audio) : audio_(audio) {}

    bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) override
    {
        return audio_.loadChunk(effect, bytes, length);
    }

private:
    SdlAudio& audio_;
};

// Opened once: starting the mixer for every input would swamp the run.
SdlAudio* audio = nullptr;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void expectUnscrambled(const Game& game, const uint8_t* data, size_t size)
{
    const std::vector<uint8_t>& buffer = game.soundBuffers[static_cast<size_t>(SoundEffect::Goal)];
    if (size > kSoundFileLimit) {
        if (!buffer.empty() || game.soundLoaded[0]) {
            fail("a sound file past the limit was kept");
        }
        return;
    }
    std::vector<uint8_t> unscrambled(data, data + size);
    for (uint8_t& byte : unscrambled) {
        byte = static_cast<uint8_t>(byte - kSoundKey);
    }
    // One comparison of the whole: a traced comparison per byte cost more
    // than the load.
    if (buffer != unscrambled) {
        fail("the buffer does not hold the whole file unscrambled");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = new SdlAudio;
    if (!audio->open()) {
        fail("the silent audio driver did not open");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeFuzzFile("SE/goal", data, size);
    static DecodingPlatform platform(*audio);
    static ReusedGame reused(platform, fuzzFolder());
    loadSound(reused.game(), SoundEffect::Goal);
    expectUnscrambled(reused.game(), data, size);
    reused.restoreAfterOneStage();
    return 0;
}
