#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solver/stage_survey.h"

struct Game;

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

// The in-game hint's search: the fewest moves to the goal from a game at
// rest in a stage (Stage or OpenedStage), as searchSolution would find them
// from that state of play. Moves are named in the starting camera's view
// (w is +y, a +x, s -y, d -x), whatever the game's camera; the caller turns
// them into the keys of the view the player has. The game is only read;
// the search plays on games of its own, on up to `threads` threads (0: one
// per core). Fails with a message when no stage is in play.
SearchResult searchFromPlay(const Game& game, size_t maxStates, unsigned threads, std::string& error);
