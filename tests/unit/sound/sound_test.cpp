/*
 * Checks loading a sound effect's file into the game and the volume menu's effect on the settings.
 * The loading tests write the file into a scenario's folder, load it, then look at the effect's
 * buffer and loaded flag. The volume tests apply menu values in turn to a game with preset
 * settings, then compare those settings and the chunk volume the test platform holds.
 */
#include "sound/sound.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/scenario.h"

namespace {

// One effect is used throughout. Its index picks the file name, the buffer and the loaded flag, so
// the three belong together.
constexpr SoundEffect kEffect = SoundEffect::Green;
constexpr size_t kIndex = static_cast<size_t>(kEffect);
const std::string kEffectFile(kSoundEffectFiles[kIndex]);

// Every object brings its own scenario, so a loop that makes one per pass does not see what an
// earlier pass loaded.
struct SoundLoad {
    Scenario s;

    void load() { loadSound(s.game, kEffect); }
    const std::vector<uint8_t>& buffer() const { return s.game.soundBuffers[kIndex]; }
    bool loaded() const { return s.game.soundLoaded[kIndex]; }
};

TEST(LoadSound, UnscramblesEveryByteByTheKey)
{
    SoundLoad t;
    // Loading subtracts the key from each byte, modulo 256: 0x00 wraps round to 256 minus the key,
    // the key itself becomes 0, and the key plus 7 becomes 7.
    t.s.folder.write(kEffectFile, std::vector<int>{0x00, kSoundKey, 0xFF, kSoundKey + 7});

    t.load();

    EXPECT_TRUE(t.loaded());
    const std::vector<uint8_t> plain{static_cast<uint8_t>(256 - kSoundKey), 0x00,
                                     static_cast<uint8_t>(0xFF - kSoundKey), 0x07};
    EXPECT_EQ(t.buffer(), plain);
}

TEST(LoadSound, AFileAtTheLimitLoadsAndOneByteMoreIsRefused)
{
    for (const size_t length : {kSoundFileLimit, kSoundFileLimit + 1}) {
        SCOPED_TRACE(length);
        SoundLoad t;
        t.s.folder.write(kEffectFile, std::string(length, static_cast<char>(kSoundKey)));

        t.load();

        const bool fits = length == kSoundFileLimit;
        EXPECT_EQ(t.loaded(), fits);
        // A file over the limit must leave nothing behind, not a buffer cut off at the limit.
        EXPECT_EQ(t.buffer().size(), fits ? length : 0u);
    }
}

TEST(LoadSound, AnEmptyMissingOrPipedFileLeavesTheEntryEmpty)
{
    // Missing has no setup branch below, as nothing is written for it.
    enum class Entry { Empty, Missing, Pipe };
    for (const Entry entry : {Entry::Empty, Entry::Missing, Entry::Pipe}) {
        SCOPED_TRACE(static_cast<int>(entry));
        SoundLoad t;
        if (entry == Entry::Empty) {
            t.s.folder.write(kEffectFile, std::string());
        }
        if (entry == Entry::Pipe) {
            // A pipe with no writer would hold a plain read for ever.
            t.s.folder.write(kEffectFile, std::string());
            const auto path = t.s.folder.path() / kEffectFile;
            // mkfifo fails on a path that already exists, so the plain file has to go first.
            std::filesystem::remove(path);
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        // The entry starts out as if a sound were loaded. Without this, a load that returned early
        // and touched nothing would pass as well.
        t.s.game.soundLoaded[kIndex] = true;
        t.s.game.soundBuffers[kIndex] = {1, 2, 3};

        t.load();

        EXPECT_FALSE(t.loaded());
        EXPECT_TRUE(t.buffer().empty());
    }
}

struct VolumeCase {
    const char* name;
    int volume;
    int soundOff;
    std::vector<int> menuValues;
    int expectedVolume;
    int expectedSoundOff;
    int expectedChunkVolume;  // -1: the chunks were not touched
};

// GoogleTest finds this by its name and prints the case's name in messages; otherwise it would
// dump the struct's bytes.
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class VolumeMenu : public testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeMenu, ChangesVolumeAndSoundOffThenTheChunks)
{
    const VolumeCase& c = GetParam();
    Scenario s;
    s.game.settings.volume = c.volume;
    s.game.settings.soundOff = c.soundOff;

    // The values act on the same game one after another: from 40, {3, 1} first turns the sound off
    // at 40, then raises it to 45 and turns it on again.
    for (const int value : c.menuValues) {
        changeVolume(s.game, value);
    }

    EXPECT_EQ(s.game.settings.volume, c.expectedVolume);
    EXPECT_EQ(s.game.settings.soundOff, c.expectedSoundOff);
    EXPECT_EQ(s.platform.chunkVolume, c.expectedChunkVolume);
}

// Value 1 adds five and 2 takes five away, held between 0 and 128, so 124 gives 128 and 3 gives 0.
// Both clear soundOff. Value 3 sets it but leaves the volume, and the chunks still get 40.
// Settings out of range, 255 and -1, end at the nearest limit.
INSTANTIATE_TEST_SUITE_P(Entries, VolumeMenu,
                         testing::Values(VolumeCase{"LouderStopsAt128", 128, 0, {1}, 128, 0, 128},
                                         VolumeCase{"LouderFrom124", 124, 0, {1}, 128, 0, 128},
                                         VolumeCase{"LouderUnmutes", 8, 1, {1}, 13, 0, 13},
                                         VolumeCase{"SofterStopsAtZero", 3, 1, {2}, 0, 0, 0},
                                         VolumeCase{"OffKeepsTheVolume", 40, 0, {3}, 40, 1, 40},
                                         VolumeCase{"OffThenLouder", 40, 0, {3, 1}, 45, 0, 45},
                                         VolumeCase{"DamagedVolumeLouder", 255, 0, {1}, 128, 0, 128},
                                         VolumeCase{"DamagedVolumeSofter", -1, -1, {2}, 0, 0, 0},
                                         VolumeCase{"OtherValuesDoNothing", 40, 1, {0, 4, -1}, 40, 1, -1}),
                         caseName);

}  // namespace
