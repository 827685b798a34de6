#pragma once

#include <ostream>
#include <string>
#include <vector>

// The tool's exit statuses.
enum StageToolStatus : int {
    kStatusOk = 0,        // done; for check: the game loads the file as it stands
    kStatusFailed = 1,    // wrong arguments, unreadable input, bad text, a failed write
    kStatusWarnings = 2,  // check: the game loads the file, but with warnings
    kStatusRefused = 3,   // check: the game refuses the file
};

inline constexpr const char* kStageToolUsage =
    "usage: tumbix-stage compile SRC OUT.dat | show FILE.dat | check FILE.dat";

// Runs one command line (the arguments after the program's name): results
// go to out, failures as one line each to err. Returns the exit status.
int runStageTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
