#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "sound/sound.h"
#include "sfx/keeping_platform.h"
#include "sfx/loaded_effects.h"
#include "sfx/read_bytes.h"
#include "sfx/sound_measures.h"

namespace {

size_t indexOf(SoundEffect effect) { return static_cast<size_t>(effect); }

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

void PrintTo(const EffectLimits& limits, std::ostream* out) { *out << kSoundEffectNames[indexOf(limits.effect)]; }

constexpr double kBelowClippingDbfs = -3.0;

const EffectLimits kEffectLimits[] = {
    {SoundEffect::Goal, 800, 1300, -9, kBelowClippingDbfs},
    {SoundEffect::Red1, 60, 200, -9, kBelowClippingDbfs},
    {SoundEffect::Red2, 250, 800, -9, kBelowClippingDbfs},
    {SoundEffect::Elevator, 15, 35, -30, -15},
    {SoundEffect::Fall, 500, 2000, -12, kBelowClippingDbfs},
    {SoundEffect::Green, 200, 700, -12, kBelowClippingDbfs},
    {SoundEffect::Jump, 150, 500, -9, kBelowClippingDbfs},
    {SoundEffect::ModeNormal, 50, 150, -12, kBelowClippingDbfs},
    {SoundEffect::ModeJump, 50, 150, -12, kBelowClippingDbfs},
    {SoundEffect::Stop, 80, 250, -9, kBelowClippingDbfs},
};

class EffectFile : public ::testing::TestWithParam<EffectLimits> {
protected:
    LoadedEffects<KeepingPlatform> effects;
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
                         [](const ::testing::TestParamInfo<EffectLimits>& limits) {
                             return std::string(kSoundEffectNames[indexOf(limits.param.effect)]);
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
    const LoadedEffects<KeepingPlatform> effects;
    for (size_t i = 0; i < kSoundEffectNames.size(); ++i) {
        for (size_t j = i + 1; j < kSoundEffectNames.size(); ++j) {
            EXPECT_TRUE(clearlyApart(fingerprintOf(effects.sounds[i].samples), fingerprintOf(effects.sounds[j].samples)))
                << kSoundEffectNames[i] << " and " << kSoundEffectNames[j] << " are too much alike";
        }
    }
}

}  // namespace
