#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/stage_survey.h"
#include "world/stage_file.h"

inline constexpr const char* kSolveUsage =
    "usage: tumbix-solve [--json] [--without jump|red|green|lift|fall]... [--needs] [--script]\n"
    "                    [--max-states N] [--max-seconds S] [--max-mb M] [--threads N] [--play MOVES] STAGE...";

struct SolveArguments {
    std::vector<std::string> stages;
    Without without;
    std::vector<std::string> withoutNames;  // as given, for the report
    bool json = false;
    bool needs = false;   // try each of the stage's mechanics left out
    bool script = false;  // the text report shows the solution's script
    size_t maxStates = kDefaultMaxStates;
    std::optional<unsigned> maxSeconds;  // for all the searches of one stage
    std::optional<size_t> maxMegabytes;  // for each search
    unsigned threads = 0;
    std::optional<std::vector<Move>> play;  // replay these moves instead of searching
};

struct ParsedSolveArguments {
    SolveArguments arguments;          // when error is empty
    std::optional<std::string> error;  // what is wrong, one line
};

ParsedSolveArguments parseSolveArguments(const std::vector<std::string>& args);

// The mechanics --without names, each as the search leaves it out.
struct Mechanic {
    const char* name;
    int kind;  // the block kind built as plain, or 0
    bool jumps;
    bool falls;
};

inline constexpr Mechanic kMechanics[] = {
    {"jump", 0, true, false},           {"red", kRedBlock, false, false}, {"green", kGreenBlock, false, false},
    {"lift", kBlueBlock, false, false}, {"fall", 0, false, true},
};

// Adds the mechanic to what a search leaves out.
void leaveOut(Without& without, const Mechanic& mechanic);

// Moves as the solver names them ("w", "jd"), separated by spaces or
// commas; nothing when one is not a move.
std::optional<std::vector<Move>> parseMoves(const std::string& text);
