/*
 * Reads a stage file and surveys it on one thread up to the first way to the goal, boiling the
 * survey down to a SearchResult. Failures to read and to build both come back through error, with
 * the file named.
 */
#include "solver/solution_search.h"

#include "solver/stage_player.h"

namespace {

SurveyOptions firstWayOptions(const Without& without, size_t maxStates, unsigned threads)
{
    SurveyOptions options;
    options.without = without;
    options.stopAtGoal = true;
    options.maxStates = maxStates;
    options.threads = threads;
    return options;
}

SearchResult resultOf(const StageSurvey& survey) { return {survey.solution, survey.reachable, survey.complete}; }

}  // namespace

SearchResult searchSolution(const std::filesystem::path& stageFile, const Without& without, size_t maxStates,
                            std::string& error)
{
    const std::optional<std::string> bytes = readStageFileBytes(stageFile);
    if (!bytes) {
        error = "cannot read " + stageFile.string();
        // An empty result: no solution, no states, not complete.
        return {};
    }
    const StageSurvey survey = surveyStage(*bytes, firstWayOptions(without, maxStates, 1), error);
    if (!error.empty()) {
        error = "cannot build " + stageFile.string() + ": " + error;
    }
    return resultOf(survey);
}
