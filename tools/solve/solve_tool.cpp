#include "solve/solve_tool.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "solve/solve_arguments.h"
#include "solve/solve_report.h"
#include "sim/sim_output.h"
#include "solve/stage_input.h"
#include "solver/solution_replay.h"
#include "solver/stage_player.h"

namespace {

using Clock = std::chrono::steady_clock;

// A search this long shows a progress line, and another after each such
// stretch.
constexpr auto kProgressAfter = std::chrono::seconds(2);

// Progress lines on err for a search that runs long.
std::function<void(const SurveyProgress&)> progressLine(std::ostream& err, const std::string& stage,
                                                        const std::string& what)
{
    auto next = std::make_shared<Clock::time_point>(Clock::now() + kProgressAfter);
    return [&err, stage, what, next](const SurveyProgress& progress) {
        if (Clock::now() >= *next) {
            err << "tumbix-solve: " << stage << ": " << what << ": " << progress.states << " states of rest, "
                << progress.depth << " moves deep\n";
            *next = Clock::now() + kProgressAfter;
        }
    };
}

SurveyOptions surveyOptions(const SolveArguments& arguments, std::ostream& err, const std::string& stage,
                            const std::string& what)
{
    SurveyOptions options;
    options.without = arguments.without;
    options.maxStates = arguments.maxStates;
    options.threads = arguments.threads;
    options.progress = progressLine(err, stage, what);
    return options;
}

// Whether the stage holds blocks of the kind, or, for a mechanic that is no
// kind, could use it at all.
bool stageHas(const std::string& bytes, const Mechanic& mechanic)
{
    if (mechanic.kind == 0) {
        return true;
    }
    auto grid = std::make_unique<Grid>();
    readStageGrid(bytes, {}, *grid);
    const auto cells = grid->stageTypes.begin();
    return std::count(cells, cells + cellCount(grid->dims), mechanic.kind) > 0;
}

// The mechanics of the stage without which it has no solution.
std::vector<std::string> neededMechanics(const std::string& bytes, const SolveArguments& arguments,
                                         const StageReport& report, std::ostream& err)
{
    std::vector<std::string> needed;
    for (const Mechanic& mechanic : kMechanics) {
        const bool leftOut = std::find(report.without.begin(), report.without.end(), mechanic.name) !=
                             report.without.end();
        if (leftOut || !stageHas(bytes, mechanic)) {
            continue;
        }
        SurveyOptions options = surveyOptions(arguments, err, report.stage, std::string("without ") + mechanic.name);
        leaveOut(options.without, mechanic);
        options.stopAtGoal = true;
        std::string error;
        const StageSurvey without = surveyStage(bytes, options, error);
        if (without.capped) {
            err << "tumbix-solve: " << report.stage << ": without " << mechanic.name << ": stopped after "
                << arguments.maxStates << " states of rest; not counted as needed\n";
        } else if (error.empty() && !without.solution) {
            needed.push_back(mechanic.name);
        }
    }
    return needed;
}

StageReport solveStage(const std::string& stage, const std::string& bytes, const SolveArguments& arguments,
                       std::ostream& err)
{
    StageReport report;
    report.stage = stage;
    report.without = arguments.withoutNames;
    std::string error;
    report.survey = surveyStage(bytes, surveyOptions(arguments, err, stage, "search"), error);
    if (!error.empty()) {
        report.error = error;
        return report;
    }
    if (report.survey.capped) {
        err << "tumbix-solve: " << stage << ": stopped after more than " << arguments.maxStates
            << " states of rest (raise --max-states); the figures are incomplete\n";
    }
    if (report.survey.solution) {
        report.script = replayMoves(bytes, *report.survey.solution, error).script;
        SurveyOptions forward = surveyOptions(arguments, err, stage, "forward only");
        forward.forwardOnly = true;
        forward.stopAtGoal = true;
        report.forwardOnly = surveyStage(bytes, forward, error).solution.has_value();
    }
    if (arguments.needs && report.survey.solution) {
        report.needs = neededMechanics(bytes, arguments, report, err);
    }
    return report;
}

int statusOf(const StageReport& report)
{
    if (report.error) {
        return kSolveFailed;
    }
    if (report.survey.solution) {
        return kSolveSolved;
    }
    return report.survey.capped ? kSolveCapped : kSolveUnsolved;
}

const char* endName(MoveEnd end)
{
    switch (end) {
    case MoveEnd::Rest:
        return "rest";
    case MoveEnd::Goal:
        return "goal";
    case MoveEnd::NoRest:
        return "no rest";
    }
    return "";
}

// Replays the given moves; solved when the last one reaches the goal.
int replayStage(const std::string& stage, const std::string& bytes, const std::vector<Move>& moves, bool json,
                std::ostream& out, std::ostream& err)
{
    std::string error;
    const Replay replay = replayMoves(bytes, moves, error);
    if (!error.empty()) {
        err << "tumbix-solve: " << stage << ": " << error << "\n";
        return kSolveFailed;
    }
    const bool solved = replay.reachesGoal() && replay.ends.size() == moves.size();
    if (json) {
        out << "{\"stage\":" << jsonString(stage) << ",\"solved\":" << (solved ? "true" : "false") << ",\"ends\":[";
        for (size_t i = 0; i < replay.ends.size(); ++i) {
            out << (i == 0 ? "" : ",") << jsonString(endName(replay.ends[i]));
        }
        out << "],\"script\":" << jsonString(replay.script) << "}\n";
    } else {
        out << stage << ": " << endName(replay.ends.back()) << " after move " << replay.ends.size() << " of "
            << moves.size() << (solved ? ", solved" : ", not solved") << "\n";
    }
    return solved ? kSolveSolved : kSolveUnsolved;
}

}  // namespace

int runSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedSolveArguments parsed = parseSolveArguments(args);
    if (parsed.error) {
        err << "tumbix-solve: " << *parsed.error << "\n" << kSolveUsage << "\n";
        return kSolveFailed;
    }
    const SolveArguments& arguments = parsed.arguments;
    int status = kSolveSolved;
    for (const std::string& stage : arguments.stages) {
        const StageInput input = readStageInput(stage);
        if (input.error) {
            err << "tumbix-solve: " << *input.error << "\n";
            status = std::max<int>(status, kSolveFailed);
            continue;
        }
        if (arguments.play) {
            status = std::max(status, replayStage(stage, input.bytes, *arguments.play, arguments.json, out, err));
            continue;
        }
        const StageReport report = solveStage(stage, input.bytes, arguments, err);
        if (arguments.json) {
            writeJsonReport(out, report);
        } else {
            writeTextReport(out, report, arguments.script);
        }
        out.flush();
        status = std::max(status, statusOf(report));
    }
    return status;
}
