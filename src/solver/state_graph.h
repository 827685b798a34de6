#pragma once

#include <cstdint>
#include <vector>

// The states of rest a survey found and the moves between them. States are
// numbered in the order the breadth-first search found them, the start 0,
// so a state's number never comes before one of fewer moves.
struct StateGraph {
    std::vector<uint32_t> depth;  // fewest moves from the start
    // The other states one move leads to, each once: those of state s are
    // successors[edgeBegin[s]] up to successors[edgeBegin[s + 1]].
    std::vector<uint32_t> edgeBegin{0};
    std::vector<uint32_t> successors;
    std::vector<bool> reachesGoal;  // a move from the state reaches the goal
    std::vector<bool> restless;     // a move from the state never comes to rest

    size_t size() const { return depth.size(); }

    size_t bytes() const
    {
        return (depth.capacity() + edgeBegin.capacity() + successors.capacity()) * sizeof(uint32_t) +
               (reachesGoal.capacity() + restless.capacity()) / 8;
    }

    // A new state, whose moves are the next to be added.
    void addState(uint32_t stateDepth)
    {
        depth.push_back(stateDepth);
        reachesGoal.push_back(false);
        restless.push_back(false);
    }

    // Ends the moves of the next state in turn: states are given their
    // moves in their order, all of one state's together.
    void closeMoves() { edgeBegin.push_back(static_cast<uint32_t>(successors.size())); }

    // A move from the state whose moves are being added, the one after the
    // last closed, to another state; a second one to the same is dropped.
    void addMove(uint32_t to)
    {
        for (size_t e = edgeBegin.back(); e < successors.size(); ++e) {
            if (successors[e] == to) {
                return;
            }
        }
        successors.push_back(to);
    }

    // Gives every state whose moves were never tried an empty list.
    void closeAll()
    {
        while (edgeBegin.size() <= size()) {
            closeMoves();
        }
    }
};
