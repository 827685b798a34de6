/*
 * Searches at random for harder layouts, starting from a list that holds just the seed. A round
 * picks a parent from the list, changes a copy, skips layouts already tried, and measures the rest
 * under the rules. A child harder than its parent joins the sorted list and can be a parent
 * itself. A single generator drives the choice of parent and the changes, so an added or reordered
 * draw alters the whole run.
 */
#include "mutate/mutation_search.h"

#include <algorithm>
#include <random>
#include <set>

#include "mutate/layout_changes.h"

namespace {

// A parent's layout with one to mostChanges random changes, and their texts.
Candidate changedCandidate(const Candidate& parent, size_t mostChanges, std::mt19937& random)
{
    Candidate child{parent.layout, {}, parent.changes};
    const size_t changes = std::uniform_int_distribution<size_t>(1, mostChanges)(random);
    for (size_t i = 0; i < changes; ++i) {
        if (auto change = randomChange(child.layout, random)) {
            // The text describes the layout before the change, so it has to be made before the
            // change is applied.
            child.changes.push_back(changeText(*change, child.layout));
            child.layout = appliedChange(child.layout, *change);
        }
    }
    return child;
}

void keepBest(std::vector<Candidate>& best, Candidate candidate, size_t keep)
{
    best.push_back(std::move(candidate));
    // The sort is stable, so on equal difficulty the newcomer ranks behind and is the one cut from
    // a full list.
    std::stable_sort(best.begin(), best.end(), [](const Candidate& a, const Candidate& b) {
        return a.figures.difficulty > b.figures.difficulty;
    });
    if (best.size() > keep) {
        best.resize(keep);
    }
}

}  // namespace

std::vector<Candidate> mutationSearch(const Candidate& seed, const CandidateRules& rules, const SearchOptions& options,
                                      const TryReport& report)
{
    std::mt19937 random(options.randomSeed);
    std::vector<Candidate> best{seed};
    std::set<std::string> tried{stageOfLayout(seed.layout)};
    for (size_t round = 1; round <= options.rounds; ++round) {
        const Candidate& parent = best[std::uniform_int_distribution<size_t>(0, best.size() - 1)(random)];
        Candidate child = changedCandidate(parent, std::max<size_t>(1, options.mostChanges), random);
        const std::string bytes = stageOfLayout(child.layout);
        // Changes may cancel out or find no place, which gives a known layout again. Such a round
        // still counts.
        if (!tried.insert(bytes).second) {
            continue;
        }
        std::string why;
        const auto figures = figuresUnderRules(bytes, rules, why);
        // parent refers into best, so it must not be used once keepBest has moved the entries.
        if (!figures || figures->difficulty <= parent.figures.difficulty) {
            continue;
        }
        child.figures = *figures;
        // The extra place is for the seed, which ranks last because every child beats its parent.
        keepBest(best, std::move(child), options.keep + 1);
        if (report) {
            report(round, best);
        }
    }
    best.erase(std::remove_if(best.begin(), best.end(), [](const Candidate& c) { return c.changes.empty(); }),
               best.end());
    // With keep at 5 the list holds up to six. Once six children have pushed the seed out, nothing
    // was erased above and the sixth goes here.
    if (best.size() > options.keep) {
        best.resize(options.keep);
    }
    return best;
}
