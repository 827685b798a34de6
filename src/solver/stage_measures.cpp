/*
 * Measures how forgiving a stage is from its graph of states: which can still reach the goal, how
 * many are stuck, how many have a move that throws the goal away, and how many shortest ways
 * exist. The edges of state s lie in successors from edgeBegin[s] up to edgeBegin[s + 1]. The
 * depth figures rely on states being ordered by depth, with the start as state 0.
 */
#include "solver/stage_measures.h"

#include <vector>

namespace {

// The states the goal can be reached from: backwards from those with a move
// into it, along the moves reversed.
std::vector<char> aliveStates(const StateGraph& graph)
{
    // The moves 0 to 1, 0 to 2 and 1 to 2 give the counts 0, 0, 1, 2 and then the sums 0, 0, 1, 3,
    // so the states before 2 lie in into[1] and into[2].
    std::vector<uint32_t> intoBegin(graph.size() + 1, 0);
    for (const uint32_t to : graph.successors) {
        ++intoBegin[to + 1];
    }
    for (size_t s = 0; s < graph.size(); ++s) {
        intoBegin[s + 1] += intoBegin[s];
    }
    std::vector<uint32_t> into(graph.successors.size());
    std::vector<uint32_t> filled(intoBegin.begin(), intoBegin.end() - 1);
    for (uint32_t from = 0; from < graph.size(); ++from) {
        for (uint32_t e = graph.edgeBegin[from]; e < graph.edgeBegin[from + 1]; ++e) {
            into[filled[graph.successors[e]]++] = from;
        }
    }
    std::vector<char> alive(graph.size(), 0);
    std::vector<uint32_t> queue;
    for (uint32_t s = 0; s < graph.size(); ++s) {
        if (graph.reachesGoal[s]) {
            alive[s] = 1;
            queue.push_back(s);
        }
    }
    // The queue grows as it is walked; marking before pushing lets each state in once.
    for (size_t q = 0; q < queue.size(); ++q) {
        for (uint32_t e = intoBegin[queue[q]]; e < intoBegin[queue[q] + 1]; ++e) {
            if (!alive[into[e]]) {
                alive[into[e]] = 1;
                queue.push_back(into[e]);
            }
        }
    }
    return alive;
}

// Compares before adding so that the sum cannot wrap; b must not exceed the cap.
uint64_t addPaths(uint64_t a, uint64_t b) { return a > kMostPathsCounted - b ? kMostPathsCounted : a + b; }

// Paths of fewest moves to each state, counted along the moves that go one
// deeper; states in their order come after every state of fewer moves.
uint64_t countShortestPaths(const StateGraph& graph)
{
    if (graph.size() == 0) {
        return 0;
    }
    std::vector<uint64_t> paths(graph.size(), 0);
    paths[0] = 1;
    std::optional<uint32_t> goalDepth;
    uint64_t total = 0;
    for (uint32_t s = 0; s < graph.size(); ++s) {
        // States as deep as the first one with a move into the goal still add their paths; deeper
        // ones cannot be shortest.
        if (goalDepth && graph.depth[s] > *goalDepth) {
            break;
        }
        if (graph.reachesGoal[s]) {
            goalDepth = graph.depth[s];
            total = addPaths(total, paths[s]);
        }
        for (uint32_t e = graph.edgeBegin[s]; e < graph.edgeBegin[s + 1]; ++e) {
            const uint32_t to = graph.successors[e];
            if (graph.depth[to] == graph.depth[s] + 1) {
                paths[to] = addPaths(paths[to], paths[s]);
            }
        }
    }
    return total;
}

}  // namespace

StageMeasures measureStateGraph(const StateGraph& graph)
{
    const std::vector<char> alive = aliveStates(graph);
    StageMeasures measures;
    size_t losing = 0;
    for (uint32_t s = 0; s < graph.size(); ++s) {
        const uint32_t begin = graph.edgeBegin[s];
        const uint32_t end = graph.edgeBegin[s + 1];
        if (alive[s]) {
            ++measures.alive;
            bool loses = false;
            for (uint32_t e = begin; e < end && !loses; ++e) {
                // One move into a dead state is enough to count this state as losing.
                loses = !alive[graph.successors[e]];
            }
            losing += loses ? 1 : 0;
        } else if (begin == end && !graph.restless[s]) {
            ++measures.stuck;
            // The first stuck state met is the shallowest, by the order of depth.
            if (!measures.stuckDepth) {
                measures.stuckDepth = graph.depth[s];
            }
        }
    }
    measures.dead = graph.size() - measures.alive;
    measures.losingShare =
        measures.alive == 0 ? 0.0 : static_cast<double>(losing) / static_cast<double>(measures.alive);
    measures.shortestPaths = countShortestPaths(graph);
    return measures;
}
