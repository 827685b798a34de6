/*
 * Writes what a search found out about one stage, either as one line of JSON or as indented text
 * for people. Both writers take the same StageReport, end early when it holds an error, and share
 * deadShare, stageDifficulty and the rounding in fixed. They differ in how they treat a missing
 * figure: the JSON mostly keeps the key and writes null, while the text leaves the phrase out.
 */
#include "solve/solve_report.h"

#include <cmath>
#include <cstdio>

#include "sim/sim_output.h"

namespace {

// The figures rounded as the report prints them.
std::string fixed(double value, int decimals)
{
    // snprintf cuts off what does not fit in the buffer, so this suits shares, percentages and
    // other small figures.
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Each item goes through jsonString; an empty list gives "[]".
std::string jsonList(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : ",") + jsonString(items[i]);
    }
    return text + "]";
}

std::vector<std::string> names(const std::vector<Move>& moves)
{
    std::vector<std::string> result;
    for (const Move move : moves) {
        result.push_back(moveName(move));
    }
    return result;
}

std::string jsonBool(bool value) { return value ? "true" : "false"; }

// Completes the sentence "no solution found before ..." in the text report, which asks for it only
// when the search was capped.
const char* stopName(SurveyStop stop)
{
    switch (stop) {
    case SurveyStop::Time:
        return "the time limit";
    case SurveyStop::Memory:
        return "the memory cap";
    case SurveyStop::States:
    case SurveyStop::Cancelled:
    case SurveyStop::None:
        break;
    }
    return "the state cap";
}

template <typename Number>
std::string jsonNumber(const std::optional<Number>& value)
{
    // An empty optional becomes the bare word null, not a quoted text, so a reader can tell it
    // from a number.
    return value ? std::to_string(*value) : "null";
}

// The measures of what a player meets; null for a survey that was stopped.
std::string jsonMeasures(const std::optional<StageMeasures>& measures)
{
    // The same five keys as below, so that every line without an error has them; a new measure
    // must be added to both branches.
    if (!measures) {
        return ",\"alive\":null,\"losingShare\":null,\"stuck\":null,\"stuckDepth\":null,\"shortestPaths\":null";
    }
    return ",\"alive\":" + std::to_string(measures->alive) + ",\"losingShare\":" + fixed(measures->losingShare, 4) +
           ",\"stuck\":" + std::to_string(measures->stuck) + ",\"stuckDepth\":" + jsonNumber(measures->stuckDepth) +
           ",\"shortestPaths\":" + std::to_string(measures->shortestPaths);
}

void writeMeasuresText(std::ostream& out, const StageMeasures& measures)
{
    // losingShare is a fraction, so 0.125 is printed as 12.5%; the JSON gives it as 0.1250.
    out << "  " << measures.alive << " winnable, " << fixed(100.0 * measures.losingShare, 1)
        << "% of them one move from losing; " << measures.stuck << " stuck";
    // Stuck states without a depth print only their count.
    if (measures.stuckDepth) {
        out << " (the nearest " << *measures.stuckDepth << " moves from the start)";
    }
    out << "; " << measures.shortestPaths << " shortest " << (measures.shortestPaths == 1 ? "way" : "ways") << "\n";
}

}  // namespace

// With 3 dead of 12 reachable states the share is 0.25, which the JSON writes as 0.2500 and the
// text as 25.0%. A survey that reached no state gives 0 instead of dividing by zero.
double deadShare(const StageSurvey& survey)
{
    return survey.reachable == 0 ? 0.0 : static_cast<double>(survey.dead) / static_cast<double>(survey.reachable);
}

// Joins the names with single spaces, a form that parseMoves reads back, so a printed solution can
// be given to --play.
std::string movesText(const std::vector<Move>& moves)
{
    std::string text;
    for (const Move move : moves) {
        text += (text.empty() ? "" : " ") + moveName(move);
    }
    return text;
}

void writeJsonReport(std::ostream& out, const StageReport& report)
{
    out << "{\"stage\":" << jsonString(report.stage);
    // A failed stage has only the keys "stage" and "error", so a reader should look for "error"
    // before using any other key.
    if (report.error) {
        out << ",\"error\":" << jsonString(*report.error) << "}\n";
        return;
    }
    const StageSurvey& survey = report.survey;
    // Without a solution "moves" is an empty list, as it is for a solution of no moves; "solved"
    // tells the two apart.
    out << ",\"without\":" << jsonList(report.without) << ",\"solved\":" << jsonBool(survey.solution.has_value())
        << ",\"moves\":" << jsonList(survey.solution ? names(*survey.solution) : std::vector<std::string>{})
        << ",\"script\":" << jsonString(report.script) << ",\"reachable\":" << survey.reachable
        << ",\"dead\":" << survey.dead << ",\"deadShare\":" << fixed(deadShare(survey), 4)
        << ",\"noRest\":" << survey.noRest.size() << ",\"noRestMoves\":[";
    // A list of lists: each inner one holds the moves of one path after which the stage never
    // comes to rest.
    for (size_t i = 0; i < survey.noRest.size(); ++i) {
        out << (i == 0 ? "" : ",") << jsonList(names(survey.noRest[i]));
    }
    out << "],\"capped\":" << jsonBool(survey.capped) << ",\"complete\":" << jsonBool(survey.complete)
        << jsonMeasures(survey.measures);
    const std::optional<double> d = stageDifficulty(survey);
    out << ",\"difficulty\":" << (d ? fixed(*d, 1) : "null") << ",\"forwardOnly\":" << jsonBool(report.forwardOnly);
    // The key is there only when the needs were worked out. An empty list then means that no
    // mechanic was found to be needed, which is not the same as a missing key.
    if (report.needs) {
        out << ",\"needs\":" << jsonList(*report.needs);
    }
    out << "}\n";
}

void writeTextReport(std::ostream& out, const StageReport& report, bool withScript)
{
    out << report.stage;
    if (!report.without.empty()) {
        out << " (without ";
        for (size_t i = 0; i < report.without.size(); ++i) {
            out << (i == 0 ? "" : ", ") << report.without[i];
        }
        out << ")";
    }
    out << ":\n";
    if (report.error) {
        out << "  cannot be searched: " << *report.error << "\n";
        return;
    }
    const StageSurvey& survey = report.survey;
    // A solution is reported even if the search was capped. Only a search that was not capped may
    // say flatly that there is none; a capped one names the limit that ended it.
    if (survey.solution) {
        out << "  solved in " << survey.solution->size() << " moves: " << movesText(*survey.solution) << "\n";
    } else if (survey.capped) {
        out << "  no solution found before " << stopName(survey.stop) << "\n";
    } else {
        out << "  no solution\n";
    }
    out << "  " << survey.reachable << " states of rest" << (survey.capped ? " (capped)" : "");
    // The dead states are shown only for a complete survey, while the JSON writes the count
    // regardless and adds "complete" for the reader to judge it by.
    if (survey.complete) {
        out << ", " << survey.dead << " dead (" << fixed(100.0 * deadShare(survey), 1) << "%)";
    }
    out << "\n";
    if (survey.measures) {
        writeMeasuresText(out, *survey.measures);
    }
    if (const std::optional<double> d = stageDifficulty(survey)) {
        // The remark about moving only forward hangs on this line, so it is not shown when there
        // is no difficulty.
        out << "  difficulty " << fixed(*d, 1) << (report.forwardOnly ? ", solved moving only forward" : "") << "\n";
    }
    if (report.needs) {
        // When the list is empty the loop below adds nothing and the line ends after "none of its
        // mechanics".
        out << "  needs:" << (report.needs->empty() ? " none of its mechanics" : "");
        for (const std::string& mechanic : *report.needs) {
            out << " " << mechanic;
        }
        out << "\n";
    }
    for (const std::vector<Move>& moves : survey.noRest) {
        out << "  never comes to rest after: " << movesText(moves) << "\n";
    }
    // Comes last because the script is printed as it is, over as many lines as it has.
    if (withScript && survey.solution) {
        out << "  tumbix-sim script:\n" << report.script;
    }
}
