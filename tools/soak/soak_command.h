#pragma once

#include <ostream>
#include <string>
#include <vector>

inline constexpr int kSoakStatusClean = 0;
inline constexpr int kSoakStatusViolation = 1;
inline constexpr int kSoakStatusRefused = 2;

// The whole tool, its arguments without the program name:
//   tumbix-soak [--ticks N] [--seed S] [--case-ticks N] [--game DIR] [--out DIR]
// Plays cases until N ticks have run in all: every stage the game folder
// ships, in turn with random stages, each with random input. Reports the
// ticks run and every violation with a replayable case under the out folder.
int runSoakCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
