#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl_audio.h"

namespace {

// Files the mixer cannot decode must not leave anything of SDL's behind:
// the game loads each effect once, but a leak per refused file is a leak.
TEST(MixerStream, ARefusedFileLeavesNoAllocationBehind)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
    SdlAudio audio;
    ASSERT_TRUE(audio.open());
    const std::vector<std::vector<uint8_t>> refused = {
        {},                                // nothing to read
        {'\n', ',', '\n', ','},            // shorter than any container's header
        {'O', 'g', 'g', 'S', '1', '2'},    // a container's mark, cut short
        {'R', 'I', 'F', 'F', 0, 0, 0, 0},  // a wave header, cut short
        std::vector<uint8_t>(64, 0x5A),    // long enough, but no container
    };
    for (const std::vector<uint8_t>& bytes : refused) {
        const int before = SDL_GetNumAllocations();
        EXPECT_FALSE(audio.loadChunk(SoundEffect::Goal, bytes.data(), bytes.size()));
        EXPECT_EQ(SDL_GetNumAllocations(), before) << bytes.size() << " bytes";
    }
}

}  // namespace
