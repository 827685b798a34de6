/*
 * Surveys a candidate stage and holds the result against the rules, giving its figures or the
 * reason for turning it down. The reason doubles as the flag: as long as why is empty, nothing has
 * failed.
 */
#include "mutate/candidate_figures.h"

#include "solver/stage_measures.h"
#include "solver/stage_survey.h"

std::optional<CandidateFigures> figuresUnderRules(const std::string& stageBytes, const CandidateRules& rules,
                                                  std::string& why)
{
    SurveyOptions options;
    options.maxStates = rules.maxStates;
    options.threads = rules.threads;
    const StageSurvey survey = surveyStage(stageBytes, options, why);
    if (!why.empty()) {
        return std::nullopt;
    }
    const std::optional<double> difficulty = stageDifficulty(survey);
    // A solution alone is not enough: if the search was cut short, the counts would cover only
    // part of the states.
    if (!survey.solution || !survey.complete || !difficulty || !survey.measures) {
        why = survey.capped ? "the search stopped at the state cap" : "no solution";
        return std::nullopt;
    }
    const size_t moves = survey.solution->size();
    const StageMeasures& measures = *survey.measures;
    if (!survey.noRest.empty()) {
        why = "a move never comes to rest";
    } else if (measures.stuckDepth && *measures.stuckDepth < rules.leastStuckDepth) {
        why = "stuck after " + std::to_string(*measures.stuckDepth) + " moves";
    } else if (moves < rules.leastMoves || moves > rules.mostMoves) {
        why = std::to_string(moves) + " moves";
    }
    if (!why.empty()) {
        return std::nullopt;
    }
    // Filled by position, so the order must follow the fields of CandidateFigures; swapped counts
    // would still compile.
    return CandidateFigures{
        *difficulty,           moves, survey.reachable, measures.alive, measures.losingShare, measures.stuckDepth,
        measures.shortestPaths};
}
