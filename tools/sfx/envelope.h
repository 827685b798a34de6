#pragma once

#include "sfx/fixed_point.h"

// A rise from silence, a hold at full level, then an exponential decay whose
// time constant (the time to fall to about 37 %) is given in samples; no
// decay when it is 0.
struct Envelope {
    int attack = 0;
    int hold = 0;
    int decay = 0;
};

void applyEnvelope(Signal& signal, const Envelope& envelope);

// Linear fades over the first and last samples, so that the sound starts and
// ends exactly at zero and the mixer never clicks.
void fadeEdges(Signal& signal, int fadeIn, int fadeOut);
