#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solver/stage_survey.h"

struct SearchResult {
    std::optional<std::vector<Move>> solution;  // the fewest moves to the goal
    size_t states = 0;                          // states of rest reached
    bool complete = false;                      // every reachable state was tried
};

// Tries every sequence of moves on the stage, breadth first, until the goal
// is reached, every state of rest reachable has been tried, or more than
// maxStates have been found. Fails with a message when the file cannot be
// built.
SearchResult searchSolution(const std::filesystem::path& stageFile, const Without& without, size_t maxStates,
                            std::string& error);
