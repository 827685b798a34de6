#pragma once

#include <ostream>
#include <string>
#include <vector>

inline constexpr int kSimStatusOk = 0;
inline constexpr int kSimStatusOutputFailed = 1;
inline constexpr int kSimStatusRefused = 2;

// The whole tool: checks the arguments (the program name left off), the game
// folder and the script before anything runs, then runs. Relative paths on
// the command line are taken from the current directory.
int runSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
