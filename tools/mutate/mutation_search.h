#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mutate/candidate_figures.h"
#include "mutate/stage_layout.h"

struct SearchOptions {
    size_t rounds = 200;      // layouts tried
    size_t keep = 5;          // best layouts kept, each a parent for the next tries
    size_t mostChanges = 2;   // changes made to a parent for one try: 1 to this many
    uint32_t randomSeed = 1;  // the same seed tries the same layouts
};

struct Candidate {
    StageLayout layout;
    CandidateFigures figures;
    std::vector<std::string> changes;  // from the seed stage, in order
};

using TryReport = std::function<void(size_t round, const std::vector<Candidate>& best)>;

// Hill-climbs from the seed: each round changes one of the best layouts so
// far a little and keeps the result among the best when it keeps the rules
// and its D is above its parent's. Returns the best found, hardest first,
// without the seed; report, when given, hears after each round that found
// a better layout.
std::vector<Candidate> mutationSearch(const Candidate& seed, const CandidateRules& rules, const SearchOptions& options,
                                      const TryReport& report = {});
