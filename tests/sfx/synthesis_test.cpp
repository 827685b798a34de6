/*
 * Checks the parts of effect synthesis one by one: oscillator, filters, envelope, mixing and
 * noise, then the WAV encoding and the scrambling of bytes. Amplitudes are fixed-point with kUnity
 * as full scale, tone frequencies are in thousandths of a hertz, filter frequencies in whole
 * hertz, and a phase is a 32-bit fraction of a turn. Where the arithmetic is exact the tests
 * compare exact values; elsewhere they judge pitch by counting sign changes and loudness by the
 * largest magnitude.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "sfx/envelope.h"
#include "sfx/filter.h"
#include "sfx/fixed_point.h"
#include "sfx/mixing.h"
#include "sfx/noise.h"
#include "sfx/oscillator.h"
#include "sfx/scramble.h"
#include "sfx/wav_reader.h"
#include "sfx/wav_writer.h"

namespace {

int32_t peakOf(const Signal& signal, size_t begin = 0)
{
    int32_t loudest = 0;
    for (size_t i = begin; i < signal.size(); ++i) {
        loudest = std::max(loudest, std::abs(signal[i]));
    }
    return loudest;
}

// Zero counts as positive, so a tone that starts at zero and rises adds no crossing there; a full
// cycle adds two.
int crossingsOf(const Signal& signal, size_t begin, size_t end)
{
    int crossings = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        crossings += (signal[i - 1] < 0) != (signal[i] < 0);
    }
    return crossings;
}

TEST(Sine, HitsTheQuarterPointsExactly)
{
    struct Case {
        Phase phase;
        int32_t value;
    };
    // A turn is 2^32, so 0x40000000 is a quarter of it, where the sine peaks.
    const Case cases[] = {{0, 0}, {0x40000000u, kUnity}, {0x80000000u, 0}, {0xC0000000u, -kUnity}};
    for (const Case& c : cases) {
        EXPECT_EQ(sineQ16(c.phase), c.value) << "phase " << c.phase;
    }
}

TEST(Sine, StaysCloseToTheTrueCurveAllRound)
{
    // The counter is 64 bits wide because a 32-bit one would wrap before reaching 2^32. The step
    // is 3 more than 2^20, so the 4096 sampled phases also differ in their low bits.
    for (uint64_t phase = 0; phase < (uint64_t{1} << 32); phase += 0x00100003u) {
        const double expected = std::sin(2 * std::numbers::pi * static_cast<double>(phase) / 4294967296.0);
        EXPECT_NEAR(sineQ16(static_cast<Phase>(phase)) / double{kUnity}, expected, 0.0005) << "phase " << phase;
    }
}

TEST(Tone, RunsAtItsFrequency)
{
    const Signal steadyTone = tone(kSampleRate, steady(1000000));
    // 1000000 thousandths are 1000 Hz, which over one second makes 2000 crossings.
    EXPECT_NEAR(crossingsOf(steadyTone, 0, steadyTone.size()), 2000, 2);
}

TEST(Tone, GlidesFromItsStartToItsEndAlongItsCurve)
{
    // A second from 2000 Hz down to 500 Hz; two crossings per cycle at the
    // mean frequency of the first and the last tenth of a second.
    struct Case {
        Glide glide;
        int firstTenthCrossings;
        int lastTenthCrossings;
    };
    // The linear glide averages 1925 Hz over its first tenth, so 1925 * 0.1 * 2 = 385 crossings,
    // and 575 Hz over its last, so 115. Easing out falls faster at first and flattens at the end:
    // 1855 Hz gives 371 and 505 Hz gives 101.
    const Case cases[] = {{Glide::Linear, 385, 115}, {Glide::EaseOut, 371, 101}};
    for (const Case& c : cases) {
        const Signal glide = tone(kSampleRate, {2000000, 500000, c.glide});
        const size_t tenth = kSampleRate / 10;
        EXPECT_NEAR(crossingsOf(glide, 0, tenth), c.firstTenthCrossings, 2);
        EXPECT_NEAR(crossingsOf(glide, glide.size() - tenth, glide.size()), c.lastTenthCrossings, 2);
    }
}

TEST(Tone, VibratoSwingsThePitchAroundTheGlide)
{
    const Signal plain = tone(kSampleRate, steady(800000));
    const Signal wavering = tone(kSampleRate, {800000, 800000, Glide::Linear, 5000, 200000});
    EXPECT_NEAR(crossingsOf(wavering, 0, wavering.size()), crossingsOf(plain, 0, plain.size()), 4)
        << "a whole number of vibrato cycles leaves the average pitch";
    const size_t rising = kSampleRate / 20;  // the first quarter of a vibrato cycle
    // A 200 Hz sine swing averages about 127 Hz above the plain tone over this quarter, which is
    // some 12 more crossings in a twentieth of a second.
    EXPECT_GT(crossingsOf(wavering, 0, rising), crossingsOf(plain, 0, rising) + 10);
}

TEST(Filters, BandPassKeepsItsBandAndDampsTheRest)
{
    auto passed = [](int toneHz) {
        Signal signal = tone(kSampleRate / 4, steady(toneHz * 1000));
        bandPass(signal, 2000, percent(50));
        // Measuring the second half leaves out the filter's settling at the start.
        return peakOf(signal, signal.size() / 2);
    };
    EXPECT_GT(passed(2000), 4 * passed(200));
    EXPECT_GT(passed(2000), 4 * passed(15000));
}

TEST(Filters, LowPassKeepsTheLowsAndDampsTheHighs)
{
    auto passed = [](int toneHz) {
        Signal signal = tone(kSampleRate / 4, steady(toneHz * 1000));
        lowPass(signal, 300);
        return peakOf(signal, signal.size() / 2);
    };
    EXPECT_GT(passed(50), kUnity * 9 / 10);
    EXPECT_LT(passed(8000), kUnity / 10);
}

TEST(Filters, StayBoundedOnNoiseUpToTheHighestCentre)
{
    for (int centreHz : {100, 1000, 4000, 6000}) {
        Signal band = whiteNoise(kSampleRate, 7);
        bandPass(band, centreHz, percent(30));
        // The band-pass may ring above its input, so it gets a loose bound; the low-pass below
        // must not exceed full scale at all.
        EXPECT_LT(peakOf(band), 8 * kUnity) << centreHz << " Hz";
        Signal low = whiteNoise(kSampleRate, 7);
        lowPass(low, centreHz);
        EXPECT_LE(peakOf(low), kUnity) << centreHz << " Hz";
    }
}

TEST(Envelope, RisesHoldsAndDecaysByItsTimeConstant)
{
    Signal signal(1000, kUnity);
    // A rise of 100 samples, a hold of 50 and a decay constant of 200. The decay starts at sample
    // 150, so 350 is one constant later, at e^-1, and 550 is two, at e^-2.
    applyEnvelope(signal, {100, 50, 200});
    EXPECT_EQ(signal[0], 0);
    EXPECT_EQ(signal[50], kUnity / 2);
    EXPECT_EQ(signal[100], kUnity);
    EXPECT_EQ(signal[149], kUnity);
    EXPECT_NEAR(signal[350] / double{kUnity}, std::exp(-1.0), 0.01);
    EXPECT_NEAR(signal[550] / double{kUnity}, std::exp(-2.0), 0.01);
}

TEST(Envelope, WithoutDecaySustainsToTheEnd)
{
    Signal signal(300, kUnity);
    applyEnvelope(signal, {10});
    EXPECT_EQ(signal.back(), kUnity);
}

TEST(Envelope, FadesBringBothEdgesToZero)
{
    struct Case {
        size_t length;
        int fadeIn;
        int fadeOut;
    };
    // The last case fades over more than the whole signal.
    for (const Case& c : {Case{100, 10, 20}, Case{5, 10, 10}}) {
        Signal signal(c.length, kUnity);
        fadeEdges(signal, c.fadeIn, c.fadeOut);
        EXPECT_EQ(signal.front(), 0) << c.length;
        EXPECT_EQ(signal.back(), 0) << c.length;
    }
    Signal signal(100, kUnity);
    fadeEdges(signal, 10, 20);
    EXPECT_EQ(signal[10], kUnity);
    EXPECT_EQ(signal[79], kUnity);
    // The fade-out covers the last 20 samples and ends in zero at 99, so sample 89 has 10 of 20
    // steps left, half the level, while 79 is still untouched.
    EXPECT_EQ(signal[89], kUnity / 2);
}

TEST(Mixing, AddsAVoiceAtItsOffsetAndCutsWhatRunsPastTheEnd)
{
    Signal mix(10, 100);
    // At half gain 1000 adds 500 to the 100 already there. Four of the eight samples fit after
    // offset 6; the rest are dropped and the mix keeps its length.
    mixInto(mix, Signal(8, 1000), 6, kUnity / 2);
    EXPECT_EQ(mix, (Signal{100, 100, 100, 100, 100, 100, 600, 600, 600, 600}));
}

TEST(Mixing, NormalisesToThePeakAndLeavesSilenceAlone)
{
    Signal signal{1000, -4000, 2000};
    normalizePeak(signal, kUnity / 2);
    // The peak is found by magnitude, here -4000, and keeps its sign; 1000 is a quarter of it and
    // so lands on a quarter of the target.
    EXPECT_EQ(signal, (Signal{kUnity / 8, -kUnity / 2, kUnity / 4}));
    Signal silence(10);
    normalizePeak(silence, kUnity / 2);
    EXPECT_EQ(silence, Signal(10));
}

TEST(Mixing, SixteenBitSamplesRoundAndClampToFullScale)
{
    // Half scale is 16383.5 and rounds up to 16384. The range is symmetric, so the negative end
    // stops at -32767, not -32768.
    EXPECT_EQ(toPcm16({0, kUnity / 2, -kUnity, 2 * kUnity, -2 * kUnity}),
              (std::vector<int16_t>{0, 16384, -32767, 32767, -32767}));
}

TEST(Noise, ASeedGivesOneSequenceAndZeroDoesNotStick)
{
    EXPECT_EQ(whiteNoise(64, 42), whiteNoise(64, 42));
    EXPECT_NE(whiteNoise(64, 42), whiteNoise(64, 43));
    const Signal fromZero = whiteNoise(64, 0);
    // A generator stuck at zero would give a silent signal, which this peak rules out.
    EXPECT_GT(peakOf(fromZero), kUnity / 2);
}

TEST(Noise, SpreadsOverTheWholeRangeAroundZero)
{
    const Signal noise = whiteNoise(kSampleRate, 5);
    int64_t sum = 0;
    for (int32_t sample : noise) {
        EXPECT_GE(sample, -kUnity);
        EXPECT_LT(sample, kUnity);
        sum += sample;
    }
    // The size is cast to a signed type because dividing by size_t would turn a negative sum into
    // a huge positive one.
    EXPECT_LT(std::abs(sum / static_cast<int64_t>(noise.size())), kUnity / 50);
    EXPECT_GT(peakOf(noise), kUnity * 99 / 100);
}

TEST(WavWriter, WritesAHeaderAnyReaderAccepts)
{
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32768, 256};
    const std::vector<uint8_t> bytes = encodeWav(samples, 44100);
    ASSERT_EQ(bytes.size(), 44 + 2 * samples.size());
    const std::optional<WavSound> sound = parseWav(bytes);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->format, 1);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 44100u);
    EXPECT_EQ(sound->byteRate, 88200u);
    EXPECT_EQ(sound->blockAlign, 2);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_EQ(sound->samples, samples);
    // The last two samples are -32768, or 0x8000, and 256, or 0x0100, stored low byte first.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{0x00, 0x80, 0x00, 0x01}))
        << "samples are little-endian";
}

TEST(Scramble, AddsTheKeyWrappingPastTheTopByte)
{
    std::vector<uint8_t> bytes{0x00, 0x52, 0xA5, 0xA6, 0xFF};
    scramble(bytes, 0x5A);
    // 0xA5 + 0x5A is 0xFF and still fits; 0xA6 + 0x5A is 0x100 and wraps to 0x00.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x5A, 0xAC, 0xFF, 0x00, 0x59}));
}

}  // namespace
