#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/sound.h"
#include "effect_files.h"
#include "platform/headless_platform.h"
#include "sfx/sound_measures.h"
#include "sfx/wav_reader.h"
#include "support/temp_folder.h"

namespace {

std::vector<uint8_t> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int runTool(const std::string& arguments)
{
    const std::string command = std::string("'") + TUMBIX_SFX_TOOL + "' " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

size_t indexOf(SoundEffect effect) { return static_cast<size_t>(effect); }

// The headless platform, also keeping the bytes the loader hands over for
// decoding: the unscrambled file as the mixer would see it.
class DecodingPlatform : public HeadlessPlatform {
public:
    bool loadSoundChunk(SoundEffect effect, const uint8_t* bytes, size_t length) override
    {
        handedOver[indexOf(effect)].assign(bytes, bytes + length);
        return HeadlessPlatform::loadSoundChunk(effect, bytes, length);
    }

    std::array<std::vector<uint8_t>, kSoundEffectCount> handedOver;
};

// The ten effects written by the tool's library into a game folder and read
// back through the game's own loader.
struct LoadedEffects {
    TempFolder folder;
    DecodingPlatform platform;
    Game game{platform, folder.path()};
    std::array<WavSound, kSoundEffectCount> sounds;

    LoadedEffects()
    {
        std::string message;
        EXPECT_TRUE(writeEffectFiles(folder.path(), message)) << message;
        for (int i = 0; i < kSoundEffectCount; ++i) {
            loadSound(game, static_cast<SoundEffect>(i));
            const std::optional<WavSound> sound = parseWav(platform.handedOver[i]);
            EXPECT_TRUE(sound.has_value()) << kSoundEffectNames[i] << " is not a WAV file after loading";
            sounds[i] = sound.value_or(WavSound{});
        }
    }

    const std::vector<int16_t>& samples(SoundEffect effect) const { return sounds[indexOf(effect)].samples; }
};

// What each effect must be like to suit its event. The gated effects end
// within their gate's interval so that they never pile up; the elevator's
// step sounds on every tick of a lift and must stay short and quiet.
struct EffectLimits {
    SoundEffect effect;
    double minMs;
    double maxMs;
    double minPeakDbfs;
    double maxPeakDbfs;
};

constexpr double kClippingMargin = -3.0;

const EffectLimits kEffectLimits[] = {
    {SoundEffect::Goal, 800, 1300, -9, kClippingMargin},
    {SoundEffect::Red1, 60, 200, -9, kClippingMargin},
    {SoundEffect::Red2, 250, 800, -9, kClippingMargin},
    {SoundEffect::Elevator, 15, 35, -30, -15},
    {SoundEffect::Fall, 500, 2000, -12, kClippingMargin},
    {SoundEffect::Green, 200, 700, -12, kClippingMargin},
    {SoundEffect::Jump, 150, 500, -9, kClippingMargin},
    {SoundEffect::ModeNormal, 50, 150, -12, kClippingMargin},
    {SoundEffect::ModeJump, 50, 150, -12, kClippingMargin},
    {SoundEffect::Stop, 80, 250, -9, kClippingMargin},
};

class EffectFile : public ::testing::TestWithParam<EffectLimits> {
protected:
    LoadedEffects effects;
    const std::vector<int16_t>& samples() const { return effects.samples(GetParam().effect); }
};

TEST_P(EffectFile, LoadsAsMonoSixteenBitPcm)
{
    const size_t index = indexOf(GetParam().effect);
    EXPECT_TRUE(effects.game.soundLoaded[index]);
    EXPECT_LE(readBytes(effects.folder.path() / kSoundEffectFiles[index]).size(), kSoundFileLimit);
    const WavSound& sound = effects.sounds[index];
    EXPECT_EQ(sound.format, 1);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.sampleRate, 44100u);
    EXPECT_EQ(sound.byteRate, 88200u);
    EXPECT_EQ(sound.blockAlign, 2);
    EXPECT_EQ(sound.bitsPerSample, 16);
}

TEST_P(EffectFile, LastsAsLongAsItsEventAllows)
{
    EXPECT_GE(durationMs(samples()), GetParam().minMs);
    EXPECT_LE(durationMs(samples()), GetParam().maxMs);
}

TEST_P(EffectFile, PeaksBelowClippingAndAboveItsFloor)
{
    ASSERT_FALSE(samples().empty());
    EXPECT_GE(peakDbfs(samples()), GetParam().minPeakDbfs);
    EXPECT_LE(peakDbfs(samples()), GetParam().maxPeakDbfs);
}

TEST_P(EffectFile, StartsAndEndsInSilenceWithoutAStep)
{
    const std::vector<int16_t>& s = samples();
    ASSERT_GT(s.size(), 100u);
    EXPECT_LE(std::abs(int{s.front()}), 16);
    EXPECT_LE(std::abs(int{s.back()}), 16);
    // A click is a jump to a high level within a fraction of a millisecond.
    constexpr size_t kEdge = 4;
    EXPECT_LT(peakIn(s, 0, kEdge), 0.05);
    EXPECT_LT(peakIn(s, s.size() - kEdge, s.size()), 0.05);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectFile, ::testing::ValuesIn(kEffectLimits),
                         [](const ::testing::TestParamInfo<EffectLimits>& info) {
                             return std::string(kSoundEffectNames[indexOf(info.param.effect)]);
                         });

// Duration and how often the signal crosses zero in each half: enough to tell
// a low thud from a crack, and a rising click from a falling one.
struct Fingerprint {
    double durationMs;
    double firstHalfCrossings;
    double secondHalfCrossings;
};

Fingerprint fingerprintOf(const std::vector<int16_t>& s)
{
    const size_t half = s.size() / 2;
    return {durationMs(s), zeroCrossingRate(s, 0, half), zeroCrossingRate(s, half, s.size())};
}

bool clearlyApart(double a, double b) { return std::max(a, b) > 1.2 * std::min(a, b); }

bool clearlyApart(const Fingerprint& a, const Fingerprint& b)
{
    return clearlyApart(a.durationMs, b.durationMs) || clearlyApart(a.firstHalfCrossings, b.firstHalfCrossings) ||
           clearlyApart(a.secondHalfCrossings, b.secondHalfCrossings);
}

TEST(EffectFiles, EveryTwoEffectsAreClearlyApart)
{
    const LoadedEffects effects;
    for (int i = 0; i < kSoundEffectCount; ++i) {
        for (int j = i + 1; j < kSoundEffectCount; ++j) {
            EXPECT_TRUE(clearlyApart(fingerprintOf(effects.sounds[i].samples), fingerprintOf(effects.sounds[j].samples)))
                << kSoundEffectNames[i] << " and " << kSoundEffectNames[j] << " are too much alike";
        }
    }
}

std::array<std::vector<uint8_t>, kSoundEffectCount> filesIn(const std::filesystem::path& gameFolder)
{
    std::array<std::vector<uint8_t>, kSoundEffectCount> files;
    for (int i = 0; i < kSoundEffectCount; ++i) {
        files[i] = readBytes(gameFolder / kSoundEffectFiles[i]);
    }
    return files;
}

std::array<std::vector<uint8_t>, kSoundEffectCount> freshlySynthesised()
{
    std::array<std::vector<uint8_t>, kSoundEffectCount> files;
    for (int i = 0; i < kSoundEffectCount; ++i) {
        files[i] = effectFileBytes(static_cast<SoundEffect>(i));
    }
    return files;
}

TEST(EffectTool, WritesTheSameBytesOnEveryRun)
{
    const TempFolder first;
    const TempFolder second;
    ASSERT_EQ(runTool(quoted(first.path())), 0);
    ASSERT_EQ(runTool(quoted(second.path())), 0);
    EXPECT_EQ(filesIn(first.path()), filesIn(second.path()));
    EXPECT_EQ(filesIn(first.path()), freshlySynthesised());
}

// 64-bit FNV-1a: a fingerprint of the exact bytes.
uint64_t digestOf(const std::vector<uint8_t>& bytes)
{
    uint64_t hash = 0xcbf29ce484222325u;
    for (uint8_t b : bytes) {
        hash = (hash ^ b) * 0x100000001b3u;
    }
    return hash;
}

// Recorded from one build. Every build type and machine must reproduce them;
// after a deliberate change to a voice, record the new value here.
const std::array<uint64_t, kSoundEffectCount> kRecordedDigests = {
    0x73463279e25b6159u,  // Goal
    0x4e959119f9a33efcu,  // Red1
    0xb16972de791a3218u,  // Red2
    0x1a19c1c4c1904d3cu,  // Elevator
    0x25da840facc09aa2u,  // Fall
    0x0bea0fc0c4959041u,  // Green
    0x70d3e2c7fc746ce5u,  // Jump
    0x938e383f0246c13eu,  // ModeNormal
    0x4acd3faf3fce7ef4u,  // ModeJump
    0x886001bd62d59b83u,  // Stop
};

TEST(EffectTool, EveryBuildWritesTheRecordedBytes)
{
    const auto files = freshlySynthesised();
    for (int i = 0; i < kSoundEffectCount; ++i) {
        EXPECT_EQ(digestOf(files[i]), kRecordedDigests[i]) << kSoundEffectNames[i] << std::hex << " digest 0x"
                                                           << digestOf(files[i]);
    }
}

TEST(EffectTool, TheBuildLaidTheCurrentEffectsIntoTheGameFolder)
{
    EXPECT_EQ(filesIn(TUMBIX_GAME_DIR), freshlySynthesised());
}

TEST(EffectTool, FailsWithoutWritingOnABadCommandLineOrFolder)
{
    const TempFolder folder;
    folder.write("occupied", std::string("a file where the game folder should be"));
    struct Case {
        std::string arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"", 2},
        {quoted(folder.path()) + " " + quoted(folder.path()), 2},
        {quoted(folder.path() / "occupied"), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runTool(c.arguments), c.exitCode) << "arguments: " << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "SE"));
}

}  // namespace
