#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// The rules a candidate layout has to keep, those of the campaign that one
// stage can keep on its own.
struct CandidateRules {
    size_t leastMoves = 0;
    size_t mostMoves = std::numeric_limits<size_t>::max();
    uint32_t leastStuckDepth = 7;  // no stuck state within 6 moves of the start
    size_t maxStates = 200000;
    unsigned threads = 0;  // 0: one per core
};

struct CandidateFigures {
    double difficulty = 0;
    size_t moves = 0;
    size_t reachable = 0;
    size_t alive = 0;
    double losingShare = 0;
    std::optional<uint32_t> stuckDepth;
    uint64_t shortestPaths = 0;
};

// The figures of a stage file's bytes when it keeps the rules: solved by a
// complete search, every move comes to rest, no early trap, a solution of
// allowed length. Nothing otherwise, with the reason in why.
std::optional<CandidateFigures> figuresUnderRules(const std::string& stageBytes, const CandidateRules& rules,
                                                  std::string& why);
