#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solver/search_moves.h"
#include "solver/stage_measures.h"
#include "solver/without.h"

struct Game;

inline constexpr size_t kDefaultMaxStates = 200000;

// How far a running search has come, for another thread to read.
struct SurveyProgress {
    std::atomic<size_t> states{0};  // states of rest found so far
    std::atomic<size_t> depth{0};   // moves from the start of the states being tried
};

struct SurveyOptions {
    Without without;
    bool forwardOnly = false;  // only w and jw, the moves away from the starting camera
    bool stopAtGoal = false;   // end at the first way to the goal instead of trying every state
    size_t maxStates = kDefaultMaxStates;
    size_t maxBytes = 0;  // the most memory the search may hold, its games among it (0: no cap)
    std::optional<std::chrono::steady_clock::time_point> deadline;  // when the search gives up
    const std::atomic<bool>* cancel = nullptr;                      // the search stops as soon as this is set
    unsigned threads = 0;                                           // 0: one per core
    SurveyProgress* progress = nullptr;                             // kept up to date while the search runs
};

// What stopped a search before it had tried every state.
enum class SurveyStop {
    None,
    States,     // more than maxStates
    Memory,     // more than maxBytes
    Time,       // the deadline passed
    Cancelled,  // the cancel flag was set
};

// The states of rest a stage can reach by the player's moves, breadth first.
struct StageSurvey {
    std::optional<std::vector<Move>> solution;  // the fewest moves to the goal
    size_t reachable = 0;                       // states of rest reached, the start among them
    size_t dead = 0;  // of those, the states the goal cannot be reached from (complete surveys only)
    std::vector<std::vector<Move>> noRest;  // moves from the start whose last never comes to rest
    bool capped = false;                    // a limit stopped the search (stop says which)
    SurveyStop stop = SurveyStop::None;
    bool complete = false;                  // every reachable state was tried
    std::optional<StageMeasures> measures;  // complete surveys only
    size_t tableBytes = 0;                  // the memory its states and their moves held at the end
};

// Surveys a stage file's bytes. Fails with a message when the stage cannot
// be built or the ball does not come to rest on its start.
StageSurvey surveyStage(const std::string& stageBytes, const SurveyOptions& options, std::string& error);

// Surveys from a game at rest in a stage (Stage or OpenedStage): the moves
// start from the state of play as it is. The block kinds of options.without
// are not applied here; jumps, falls and forwardOnly are. A ball that falls
// out of the world is put back on the stage's start, as the game does. Moves
// are named in the starting camera's view (w is +y), whatever the game's
// camera. The game is only read.
StageSurvey surveyFromPlay(const Game& game, const SurveyOptions& options, std::string& error);

// moves × (1 + log10 alive) × (1 + losing share): the length of the way,
// the size of the maze of winnable states in orders of magnitude, and how
// often a move loses. For a solved, complete survey only.
std::optional<double> stageDifficulty(const StageSurvey& survey);
