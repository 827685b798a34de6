/*
 * Turns a command line into one simulation run and an exit status. The parsed arguments fill a
 * SimRun step by step, and the first step that returns a text stops the command with that text on
 * err, before any simulation output. Only a fully prepared run reaches runSimulation.
 */
#include "sim/sim_command.h"

#include <filesystem>
#include <limits>
#include <optional>

#include "sim/sim_arguments.h"
#include "sim/sim_runner.h"
#include "script/opened_file.h"
#include "script/script_file.h"
#include "script/whole_number.h"

namespace {

namespace fs = std::filesystem;

// Without --ticks, a script whose last event is at tick 250 runs for 1250 ticks.
constexpr int64_t kTicksAfterLastEvent = 1000;

// The default length is taken from run.events, so the script must already be loaded into the run.
std::optional<std::string> readTicks(const SimArguments& arguments, SimRun& run)
{
    if (!arguments.ticks) {
        run.ticks = lastEventTick(run.events) + kTicksAfterLastEvent;
        return std::nullopt;
    }
    const std::optional<int64_t> ticks = wholeNumber(*arguments.ticks, 0, std::numeric_limits<int64_t>::max());
    if (!ticks) {
        return "'" + *arguments.ticks + "' is not a number of ticks for --ticks (a whole number from 0)";
    }
    run.ticks = *ticks;
    return std::nullopt;
}

std::optional<std::string> readOpenFile(const SimArguments& arguments, SimRun& run)
{
    if (!arguments.open) {
        return std::nullopt;
    }
    OpenedFile file = resolveOpenedFile(*arguments.open);
    run.openFile = std::move(file.path);
    return file.error;
}

// Everything the run needs, or why it cannot start.
std::optional<std::string> prepareRun(const SimArguments& arguments, SimRun& run)
{
    run.root = arguments.root.value_or(".");
    // With an error_code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code error;
    if (!fs::is_directory(run.root, error)) {
        return "no game folder " + run.root.string();
    }
    if (arguments.script) {
        ScriptFileRead script = readSimScriptFile(*arguments.script);
        if (script.error) {
            return script.error;
        }
        run.events = std::move(script.events);
    }
    if (std::optional<std::string> failure = readTicks(arguments, run)) {
        return failure;
    }
    run.trace = arguments.trace;
    run.cells = arguments.cells;
    run.moves = arguments.moves;
    return readOpenFile(arguments, run);
}

int refuse(std::ostream& err, const std::string& why)
{
    err << "tumbix-sim: " << why << '\n';
    return kSimStatusRefused;
}

}  // namespace

int runSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArguments parsed = parseSimArguments(args);
    if (parsed.error) {
        return refuse(err, *parsed.error + "; " + kSimUsage);
    }
    SimRun run;
    if (const std::optional<std::string> failure = prepareRun(parsed.arguments, run)) {
        return refuse(err, *failure);
    }
    runSimulation(run, out, err);
    // Buffered output may fail only when it is flushed, so the stream is tested after the flush;
    // earlier write failures show here too.
    if (!out.flush()) {
        err << "tumbix-sim: cannot write the output\n";
        return kSimStatusOutputFailed;
    }
    return kSimStatusOk;
}
