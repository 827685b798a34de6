#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mutate/candidate_figures.h"
#include "mutate/mutation_search.h"

inline constexpr const char* kMutateUsage =
    "usage: tumbix-mutate [--rounds N] [--keep N] [--changes N] [--random N] [--moves MIN-MAX]\n"
    "                     [--max-states N] [--threads N] [--out DIR] STAGE";

struct MutateArguments {
    std::string stage;
    SearchOptions search;
    CandidateRules rules;
    std::optional<std::string> outFolder;  // where the candidates' texts go
};

struct ParsedMutateArguments {
    MutateArguments arguments;         // when error is empty
    std::optional<std::string> error;  // what is wrong, one line
};

ParsedMutateArguments parseMutateArguments(const std::vector<std::string>& args);
