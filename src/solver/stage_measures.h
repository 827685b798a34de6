#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "solver/state_graph.h"

// The most shortest paths counted; more are reported as this many. The
// largest integer that every reader of JSON keeps exactly.
inline constexpr uint64_t kMostPathsCounted = (uint64_t{1} << 53) - 1;

// What a player meets in a stage, measured on the whole graph of its states
// of rest.
struct StageMeasures {
    size_t alive = 0;                    // states the goal can still be reached from
    size_t dead = 0;                     // states it cannot
    double losingShare = 0;              // share of the alive states with a move into a dead one
    size_t stuck = 0;                    // dead states that no move changes
    std::optional<uint32_t> stuckDepth;  // fewest moves from the start to a stuck state
    uint64_t shortestPaths = 0;          // distinct shortest sequences of states from the start to the goal
};

// Measures a complete survey's graph.
StageMeasures measureStateGraph(const StateGraph& graph);
