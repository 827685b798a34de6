#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "solver/stage_survey.h"

// What tumbix-solve found out about one stage.
struct StageReport {
    std::string stage;                 // the path as given
    std::optional<std::string> error;  // the stage could not be searched
    std::vector<std::string> without;  // the mechanics left out
    StageSurvey survey;
    std::string script;                             // the solution's tumbix-sim script
    bool forwardOnly = false;                       // solved by w and jw alone
    std::optional<std::vector<std::string>> needs;  // with --needs, when solved: the mechanics it cannot do without
};

// The share of the reachable states of rest that are dead.
double deadShare(const StageSurvey& survey);

std::string movesText(const std::vector<Move>& moves);

// One line of JSON.
void writeJsonReport(std::ostream& out, const StageReport& report);

// For people; the script only when asked.
void writeTextReport(std::ostream& out, const StageReport& report, bool withScript);
