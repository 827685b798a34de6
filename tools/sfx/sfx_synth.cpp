#include "sfx/sfx_synth.h"

#include "sfx/envelope.h"
#include "sfx/filter.h"
#include "sfx/fixed_point.h"
#include "sfx/mixing.h"
#include "sfx/noise.h"
#include "sfx/oscillator.h"

namespace {

constexpr int ms(int milliseconds) { return samplesForMs(milliseconds); }
constexpr int us(int microseconds) { return samplesForUs(microseconds); }
constexpr int32_t hz(int hertz) { return hertz * 1000; }

Signal shapedTone(int samples, const Pitch& pitch, const Envelope& envelope, Waveform waveform = Waveform::Sine)
{
    Signal voice = tone(samples, pitch, waveform);
    applyEnvelope(voice, envelope);
    return voice;
}

// Noise narrowed to a band: cracks, grit and scraping.
Signal bandNoise(int samples, uint32_t seed, int centreHz, int32_t damping, const Envelope& envelope)
{
    Signal voice = whiteNoise(samples, seed);
    bandPass(voice, centreHz, damping);
    applyEnvelope(voice, envelope);
    return voice;
}

// Noise with its highs taken away: the body of knocks and thuds. Two passes
// give a steeper slope than one.
Signal dullNoise(int samples, uint32_t seed, int cutoffHz, const Envelope& envelope)
{
    Signal voice = whiteNoise(samples, seed);
    lowPass(voice, cutoffHz);
    lowPass(voice, cutoffHz);
    applyEnvelope(voice, envelope);
    return voice;
}

// Every effect ends the same way: silent edges, then its own peak level.
Signal finished(Signal mix, int fadeIn, int fadeOut, int32_t peak)
{
    fadeEdges(mix, fadeIn, fadeOut);
    normalizePeak(mix, peak);
    return mix;
}

// A bell-like note: the fundamental with two soft overtones.
Signal chimeNote(int samples, int32_t milliHz, const Envelope& envelope)
{
    Signal note = tone(samples, steady(milliHz));
    mixInto(note, tone(samples, steady(2 * milliHz)), 0, percent(30));
    mixInto(note, tone(samples, steady(3 * milliHz)), 0, percent(12));
    applyEnvelope(note, envelope);
    return note;
}

// A rising C major arpeggio whose top note rings on over a held fifth.
Signal goal()
{
    const int length = ms(1000);
    Signal mix(length);
    constexpr int32_t kArpeggio[] = {523251, 659255, 783991};  // C5, E5, G5
    constexpr int kNoteSpacingMs = 110;
    for (int i = 0; i < 3; ++i) {
        const int onset = ms(kNoteSpacingMs * i);
        mixInto(mix, chimeNote(length - onset, kArpeggio[i], {ms(4), 0, ms(150)}), onset, percent(70));
    }
    const int top = ms(kNoteSpacingMs * 3);
    mixInto(mix, chimeNote(length - top, 1046502, {ms(4), ms(100), ms(280)}), top);  // C6
    mixInto(mix, chimeNote(length - top, 783991, {ms(4), ms(100), ms(280)}), top, percent(40));
    return finished(mix, us(2000), ms(80), percent(60));
}

// A bright, sudden crack with a smaller splinter after it.
Signal red1()
{
    const int length = ms(110);
    Signal mix = bandNoise(length, 101, 3200, percent(50), {us(500), ms(2), ms(9)});
    mixInto(mix, bandNoise(ms(40), 102, 4800, percent(60), {us(300), ms(1), ms(5)}), ms(16), percent(55));
    mixInto(mix, shapedTone(ms(40), {hz(1900), hz(1300)}, {us(500), 0, ms(7)}), 0, percent(35));
    return finished(mix, us(500), ms(15), percent(65));
}

// The block gives way: a low crunch under the crack, then falling debris.
Signal red2()
{
    const int length = ms(520);
    Signal mix = shapedTone(length, {hz(130), hz(45), Glide::EaseOut}, {ms(2), 0, ms(55)});
    mixInto(mix, bandNoise(ms(300), 201, 900, percent(90), {ms(1), ms(15), ms(50)}), 0, percent(120));
    mixInto(mix, bandNoise(ms(120), 202, 2600, percent(60), {us(500), ms(3), ms(14)}), 0, percent(70));
    // Debris: short ticks at uneven gaps, each softer than the last.
    NoiseSource scatter(203);
    int onset = ms(70);
    for (int i = 0; i < 7; ++i) {
        onset += ms(25) + scatter.below(ms(30));
        const int centreHz = 1500 + scatter.below(2500);
        mixInto(mix, bandNoise(ms(30), static_cast<uint32_t>(210 + i), centreHz, percent(50), {us(300), 0, ms(5)}),
                onset, percent(55 - 5 * i));
    }
    return finished(mix, us(500), ms(60), percent(65));
}

// One soft tick of machinery; it sounds on every 10 ms step of a lift, so it
// is short and quiet enough to blur into a hum.
Signal elevator()
{
    const int length = ms(24);
    Signal mix = shapedTone(length, steady(hz(160)), {ms(3), 0, ms(6)});
    mixInto(mix, dullNoise(length, 301, 700, {ms(1), 0, ms(3)}), 0, percent(200));
    return finished(mix, ms(2), ms(8), percent(8));
}

// A whistle falling away with a slight waver.
Signal fall()
{
    const int length = ms(900);
    Signal mix = shapedTone(length, {hz(1700), hz(380), Glide::Linear, hz(6), hz(25)}, {ms(40)});
    return finished(mix, ms(5), ms(300), percent(45));
}

// Stone dragged over stone: two bands of noise whose level wavers unevenly.
Signal green()
{
    const int length = ms(380);
    Signal mix = bandNoise(length, 501, 1300, percent(70), {ms(15)});
    mixInto(mix, bandNoise(length, 502, 350, percent(80), {ms(15)}), 0, percent(60));
    lowPass(mix, 4000);
    Signal grit = whiteNoise(length, 503);
    lowPass(grit, 45);
    normalizePeak(grit, percent(45));
    for (int32_t& gain : grit) {
        gain += percent(55);
    }
    modulate(mix, grit);
    return finished(mix, ms(5), ms(90), percent(40));
}

// A spring letting go: a rising, wobbling twang.
Signal jump()
{
    const int length = ms(320);
    Signal mix = shapedTone(length, {hz(170), hz(620), Glide::EaseOut, hz(24), hz(70)}, {ms(3), ms(20), ms(110)});
    return finished(mix, ms(1), ms(40), percent(50));
}

// A switch: two short square blips, the first pitch then the second.
Signal switchClick(int32_t firstMilliHz, int32_t secondMilliHz)
{
    const int length = ms(95);
    const int blipLength = ms(40);
    Signal mix(length);
    const int32_t pitches[] = {firstMilliHz, secondMilliHz};
    for (int i = 0; i < 2; ++i) {
        Signal blip = shapedTone(blipLength, steady(pitches[i]), {us(500), ms(2), ms(8)}, Waveform::Square);
        lowPass(blip, 5000);
        mixInto(mix, blip, ms(48) * i);
    }
    return finished(mix, us(500), ms(15), percent(40));
}

// Walking back to normal steps down, switching to jumps steps up.
Signal modeNormal() { return switchClick(hz(1500), hz(1000)); }
Signal modeJump() { return switchClick(hz(1000), hz(1500)); }

// A dull thud: a low drop in pitch with a muffled knock on top.
Signal stop()
{
    const int length = ms(170);
    Signal mix = shapedTone(length, {hz(100), hz(55), Glide::EaseOut}, {ms(2), ms(5), ms(38)});
    mixInto(mix, dullNoise(ms(60), 901, 300, {ms(1), 0, ms(12)}), 0, percent(150));
    return finished(mix, us(500), ms(30), percent(60));
}

Signal synthesize(SoundEffect effect)
{
    switch (effect) {
    case SoundEffect::Goal:
        return goal();
    case SoundEffect::Red1:
        return red1();
    case SoundEffect::Red2:
        return red2();
    case SoundEffect::Elevator:
        return elevator();
    case SoundEffect::Fall:
        return fall();
    case SoundEffect::Green:
        return green();
    case SoundEffect::Jump:
        return jump();
    case SoundEffect::ModeNormal:
        return modeNormal();
    case SoundEffect::ModeJump:
        return modeJump();
    case SoundEffect::Stop:
        return stop();
    }
    return {};
}

}  // namespace

std::vector<int16_t> synthesizeEffect(SoundEffect effect) { return toPcm16(synthesize(effect)); }
