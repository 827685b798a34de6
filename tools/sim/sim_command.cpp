#include "sim/sim_command.h"

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>

#include "files/regular_file.h"
#include "sim/sim_arguments.h"
#include "sim/sim_runner.h"
#include "sim/sim_script.h"
#include "sim/whole_number.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kTicksAfterLastEvent = 1000;

// A script of a whole day's ticks is a few MiB; a larger file is refused
// before it is read into memory.
constexpr size_t kLargestScript = 64u << 20;

// Reads the script into run.events.
std::optional<std::string> readScript(const std::string& path, SimRun& run)
{
    const FileRead read = readRegularFile(path, kLargestScript);
    if (!read.bytes) {
        return "cannot read script " + path + ": " + read.error;
    }
    if (read.longer) {
        return "script " + path + " is over " + std::to_string(kLargestScript >> 20) + " MiB, too large to be a script";
    }
    SimScript script = parseSimScript(*read.bytes);
    if (script.error) {
        return path + ":" + std::to_string(script.error->line) + ": " + script.error->message;
    }
    run.events = std::move(script.events);
    return std::nullopt;
}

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
    std::error_code error;
    const fs::path file = fs::absolute(*arguments.open, error);
    if (error) {
        return "cannot resolve " + *arguments.open + ": " + error.message();
    }
    run.openFile = file.string();
    return std::nullopt;
}

// Everything the run needs, or why it cannot start.
std::optional<std::string> prepareRun(const SimArguments& arguments, SimRun& run)
{
    run.root = arguments.root.value_or(".");
    std::error_code error;
    if (!fs::is_directory(run.root, error)) {
        return "no game folder " + run.root.string();
    }
    if (arguments.script) {
        if (std::optional<std::string> failure = readScript(*arguments.script, run)) {
            return failure;
        }
    }
    if (std::optional<std::string> failure = readTicks(arguments, run)) {
        return failure;
    }
    run.trace = arguments.trace;
    run.cells = arguments.cells;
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
    if (!out.flush()) {
        err << "tumbix-sim: cannot write the output\n";
        return kSimStatusOutputFailed;
    }
    return kSimStatusOk;
}
