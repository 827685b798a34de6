#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "script/sim_script.h"

// The soak's one source of chance; its sequence is fixed by the standard, so
// a seed gives the same run everywhere.
using SoakRandom = std::mt19937_64;

// A uniformly drawn whole number from low to high, both included.
int64_t randomBetween(SoakRandom& random, int64_t low, int64_t high);

// A case's input over ticks 1..ticks: first File/Open of the case's stage,
// then on about one tick in six an event of the input alphabet.
std::vector<SimEvent> randomEvents(SoakRandom& random, int64_t ticks);

// Input that walks the ball far, as pushing needs: after File/Open, each
// walk key held for a long stretch in one direction, now and then the
// camera turned a step (which turns the walk), a restart every few hundred
// ticks (the stage's blocks are back in place, and the first walk from the
// start pushes again), and on about one tick in forty one more event of the
// input alphabet, never the mode key: the walks stay walks.
std::vector<SimEvent> walkingEvents(SoakRandom& random, int64_t ticks);
