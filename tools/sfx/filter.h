#pragma once

#include "sfx/fixed_point.h"

// Smooths away what lies well above the cutoff (one pole, 6 dB per octave).
void lowPass(Signal& signal, int cutoffHz);

// Keeps a band around the centre; damping is 1/Q in Q16, so a smaller value
// gives a narrower, ringing band. Centres up to about 6 kHz stay stable.
void bandPass(Signal& signal, int centreHz, int32_t damping);
