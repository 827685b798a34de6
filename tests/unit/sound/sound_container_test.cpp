/*
 * Runs a table of opening bytes through the container check and compares each answer with the
 * expected one.
 */
#include "sound/sound_container.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool known(const std::string& bytes)
{
    return knownSoundContainer(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(KnownSoundContainer, TakesTheFourContainersByTheirFirstFourBytes)
{
    struct Case {
        std::string bytes;
        bool known;
    };
    // Four bytes are enough, so "RIFF" alone is taken, while "RIF" is one byte short. "riff" is
    // refused because the letters' case counts.
    const Case cases[] = {
        {"RIFF\x24\x08\0\0WAVEfmt ", true},
        {"FORM\0\0\0\x20"
         "AIFF",
         true},
        {"Creative Voice File\x1a", true},
        {"OggS\0\x02", true},
        {"RIFF", true},
        {"WAVEfmt ", true},
        {"ID3\x03\0\0", false},  // MP3
        {"fLaC\0\0\0\x22", false},
        {"MThd\0\0\0\x06", false},  // MIDI
        {"Extended Module: ", false},
        {"riff....WAVE", false},
        {"RIF", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(known(c.bytes), c.known) << c.bytes;
    }
}

}  // namespace
