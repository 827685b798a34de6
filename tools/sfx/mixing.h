#pragma once

#include <cstdint>
#include <vector>

#include "sfx/fixed_point.h"

// Adds a voice, scaled by a Q16 gain, starting at the given sample; the part
// that runs past the end of the mix is cut.
void mixInto(Signal& mix, const Signal& voice, int offset, int32_t gain = kUnity);

// Multiplies sample by sample with a Q16 gain curve of the same length.
void modulate(Signal& signal, const Signal& gains);

// Scales the signal so that its loudest sample has the given Q16 level.
void normalizePeak(Signal& signal, int32_t peak);

// The 16-bit samples of a WAV file.
std::vector<int16_t> toPcm16(const Signal& signal);
