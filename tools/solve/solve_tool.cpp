/*
 * Runs tumbix-solve: parses the arguments, then takes the stages one by one and either replays the
 * given moves or searches for a solution. A search report may need several surveys: the full one,
 * one that moves only forward, and one for each mechanic tried left out. They all take their
 * limits from one StageLimits, so they share a deadline. Results go to out, while progress and
 * problems go to err, which keeps the JSON lines apart from messages. The exit status is the
 * largest that any stage gave.
 */
#include "solve/solve_tool.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "solve/progress_ticker.h"
#include "solve/solve_arguments.h"
#include "solve/solve_report.h"
#include "sim/sim_output.h"
#include "solve/stage_input.h"
#include "solver/solution_replay.h"
#include "solver/stage_player.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a running search says how far it has come.
constexpr std::chrono::seconds kProgressEvery(2);

// The limits of every search for one stage: the time limit counts from the
// stage's first search.
struct StageLimits {
    // Only a reference, so the arguments must outlive the limits.
    const SolveArguments& arguments;
    std::optional<Clock::time_point> deadline;
};

// Reads the clock once, so it must be called once per stage and the result passed on. With
// --max-seconds 60 and a main search of 50 seconds, the later searches have 10 seconds left
// between them.
StageLimits limitsFrom(const SolveArguments& arguments)
{
    StageLimits limits{arguments, std::nullopt};
    if (arguments.maxSeconds) {
        limits.deadline = Clock::now() + std::chrono::seconds(*arguments.maxSeconds);
    }
    return limits;
}

SurveyOptions surveyOptions(const StageLimits& limits)
{
    SurveyOptions options;
    options.without = limits.arguments.without;
    options.maxStates = limits.arguments.maxStates;
    // A megabyte is 1,000,000 bytes here, so --max-mb 512 gives 512,000,000. Without the option
    // the field is 0.
    options.maxBytes = limits.arguments.maxMegabytes.value_or(0) * 1000000;
    options.deadline = limits.deadline;
    options.threads = limits.arguments.threads;
    return options;
}

// A search, with a progress line on err every two seconds while it runs.
StageSurvey survey(const std::string& bytes, SurveyOptions options, const std::string& label, std::ostream& err,
                   std::string& error)
{
    // Declared before the ticker, whose thread reads it. Locals are destroyed in reverse order, so
    // the thread is joined before the counters go away.
    SurveyProgress progress;
    options.progress = &progress;
    const ProgressTicker ticker(err, label, progress, kProgressEvery);
    return surveyStage(bytes, options, error);
}

// Why a search stopped before it had tried every state, for err.
std::string stopReason(const StageSurvey& survey, const SolveArguments& arguments)
{
    // The numbers come from the arguments, so the message repeats the limit the user gave and
    // names the option to change.
    switch (survey.stop) {
    case SurveyStop::States:
        return "stopped after more than " + std::to_string(arguments.maxStates) +
               " states of rest (raise --max-states)";
    case SurveyStop::Time:
        return "stopped after " + std::to_string(arguments.maxSeconds.value_or(0)) + " s (--max-seconds)";
    case SurveyStop::Memory:
        return "stopped at " + std::to_string(arguments.maxMegabytes.value_or(0)) + " MB (--max-mb)";
    case SurveyStop::Cancelled:
    case SurveyStop::None:
        break;
    }
    return "stopped";
}

// Whether the stage holds blocks of the kind, or, for a mechanic that is no
// kind, could use it at all.
bool stageHas(const std::string& bytes, const Mechanic& mechanic)
{
    // Jump and fall have no block to look for, so they are always worth a search.
    if (mechanic.kind == 0) {
        return true;
    }
    // Kept on the heap rather than in the stack frame.
    auto grid = std::make_unique<Grid>();
    readStageGrid(bytes, {}, *grid);
    const auto cells = grid->stageTypes.begin();
    // Only the first cellCount entries belong to the stage; those beyond must not be counted.
    return std::count(cells, cells + cellCount(grid->dims), mechanic.kind) > 0;
}

// The mechanics of the stage without which it has no solution.
std::vector<std::string> neededMechanics(const std::string& bytes, const StageLimits& limits, const StageReport& report,
                                         std::ostream& err)
{
    std::vector<std::string> needed;
    for (const Mechanic& mechanic : kMechanics) {
        // A mechanic already left out by --without cannot change the result, so it gets no search.
        const bool leftOut =
            std::find(report.without.begin(), report.without.end(), mechanic.name) != report.without.end();
        if (leftOut || !stageHas(bytes, mechanic)) {
            continue;
        }
        // Starts from the options of the main search, so what --without names stays left out and
        // just one more mechanic is added. Fresh options each time keep the mechanics from piling
        // up.
        SurveyOptions options = surveyOptions(limits);
        leaveOut(options.without, mechanic);
        // Only whether a solution exists matters here, not the figures of the whole stage.
        options.stopAtGoal = true;
        const std::string label = report.stage + ": without " + mechanic.name;
        std::string error;
        const StageSurvey without = survey(bytes, options, label, err, error);
        // A search cut short proves nothing about the mechanic, so it is named on err and not
        // listed. Only a search that ended by itself, without error or solution, shows that the
        // mechanic is needed.
        if (without.capped) {
            err << "tumbix-solve: " << label << ": " << stopReason(without, limits.arguments)
                << "; not counted as needed\n";
        } else if (error.empty() && !without.solution) {
            needed.push_back(mechanic.name);
        }
    }
    return needed;
}

// The main search comes first, because the script, the forward-only answer and the needs are
// worked out only from a solution.
StageReport solveStage(const std::string& stage, const std::string& bytes, const SolveArguments& arguments,
                       std::ostream& err)
{
    StageReport report;
    report.stage = stage;
    report.without = arguments.withoutNames;
    const StageLimits limits = limitsFrom(arguments);
    std::string error;
    report.survey = survey(bytes, surveyOptions(limits), stage + ": search", err, error);
    if (!error.empty()) {
        report.error = error;
        return report;
    }
    if (report.survey.capped) {
        // Not an error: the report is still written with what was found so far.
        err << "tumbix-solve: " << stage << ": " << stopReason(report.survey, arguments)
            << "; the figures are incomplete\n";
    }
    if (report.survey.solution) {
        report.script = replayMoves(bytes, *report.survey.solution, error).script;
        SurveyOptions forward = surveyOptions(limits);
        forward.forwardOnly = true;
        forward.stopAtGoal = true;
        // False also when this search hits a limit before it finds a way, so only true is a firm
        // answer.
        report.forwardOnly = survey(bytes, forward, stage + ": forward only", err, error).solution.has_value();
    }
    // Without a solution every mechanic would seem needed, so the field stays empty and the
    // reports leave it out.
    if (arguments.needs && report.survey.solution) {
        report.needs = neededMechanics(bytes, limits, report, err);
    }
    return report;
}

// A solution counts even when the search was capped later; the capped status is for a search that
// ended at a limit with nothing found.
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
    // Every given move must have been played as well: if the replay has 3 ends for 5 moves, the
    // stage does not count as solved even when the goal was reached.
    const bool solved = replay.reachesGoal() && replay.ends.size() == moves.size();
    if (json) {
        out << "{\"stage\":" << jsonString(stage) << ",\"solved\":" << (solved ? "true" : "false") << ",\"ends\":[";
        for (size_t i = 0; i < replay.ends.size(); ++i) {
            out << (i == 0 ? "" : ",") << jsonString(endName(replay.ends[i]));
        }
        out << "],\"script\":" << jsonString(replay.script) << "}\n";
    } else {
        // Reads the last end, which relies on parseSolveArguments having refused an empty list of
        // moves.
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
    // Starts at solved and is only ever raised, so which outcome wins over several stages depends
    // on the numeric order of the status constants.
    int status = kSolveSolved;
    for (const std::string& stage : arguments.stages) {
        const StageInput input = readStageInput(stage);
        // An unreadable stage does not end the run; the others are still worked on.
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
        // The next stage may search for a long time, so this report is sent out before it starts.
        out.flush();
        status = std::max(status, statusOf(report));
    }
    return status;
}
