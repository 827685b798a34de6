#pragma once

#include <ostream>
#include <string>
#include <vector>

// The exit statuses, the worst over all stages of the call.
enum SolveStatus : int {
    kSolveSolved = 0,    // every stage solved (with --play: every replay reached the goal)
    kSolveUnsolved = 1,  // a stage has no solution (with --play: a replay missed the goal)
    kSolveCapped = 2,    // a search stopped at a limit (states, seconds, megabytes) before it found a solution
    kSolveFailed = 3,    // wrong arguments, or a stage that cannot be read or searched
};

// Runs one command line (the arguments after the program's name): reports
// go to out, progress and failures to err. Returns the exit status.
int runSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
