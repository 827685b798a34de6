#pragma once

#include <ostream>
#include <string>
#include <vector>

enum MutateStatus : int {
    kMutateFound = 0,   // at least one layout harder than the seed
    kMutateNone = 1,    // none found
    kMutateFailed = 3,  // wrong arguments, or a seed that cannot be read or does not keep the rules
};

// Runs one command line (the arguments after the program's name): the
// candidates go to out, progress and failures to err.
int runMutateTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
