/*
 * Turns the command line into PlayOptions in two passes. splitOptions first sorts the words into
 * GivenOptions, then three readers check and convert the values, each filling its own part of the
 * options. The first problem ends the reading, so the options may be partly filled when there is
 * an error.
 */
#include "script/play_options.h"

#include <array>

#include "script/opened_file.h"
#include "script/option_split.h"
#include "script/script_file.h"
#include "script/whole_number.h"

namespace {

// The options as given, before their values are read.
struct GivenOptions {
    std::optional<std::string> open;
    std::optional<std::string> play;
    std::optional<std::string> screenshot;
    std::optional<std::string> at;
};

constexpr std::array<ValueOption<GivenOptions>, 4> kValues = {{
    {"--open", &GivenOptions::open},
    {"--play", &GivenOptions::play},
    {"--screenshot", &GivenOptions::screenshot},
    {"--at", &GivenOptions::at},
}};

using Problem = std::optional<std::string>;

Problem readScreenshot(const GivenOptions& given, PlayOptions& options)
{
    // The two options only work as a pair: having neither is fine, having one alone is an error.
    if (!given.screenshot && !given.at) {
        return std::nullopt;
    }
    if (!given.at) {
        return "--screenshot needs --at TICK";
    }
    if (!given.screenshot) {
        return "--at needs --screenshot OUT.png";
    }
    const std::optional<int64_t> tick = wholeNumber(*given.at, 1, kLastScriptTick);
    if (!tick) {
        return "'" + *given.at + "' is not a tick for --at (a whole number from 1 to 2147483647)";
    }
    options.screenshot = ScreenshotOrder{*given.screenshot, *tick};
    return std::nullopt;
}

Problem readScript(const GivenOptions& given, PlayOptions& options)
{
    if (!given.play) {
        return std::nullopt;
    }
    ScriptFileRead read = readSimScriptFile(*given.play);
    if (!read.error) {
        options.script = std::move(read.events);
    }
    return read.error;
}

Problem readOpenFile(const GivenOptions& given, PlayOptions& options)
{
    if (!given.open) {
        return std::nullopt;
    }
    OpenedFile file = resolveOpenedFile(*given.open);
    // When resolving fails the path stored here is empty, so the error has to be looked at before
    // the options.
    options.openFile = std::move(file.path);
    return file.error;
}

}  // namespace

PlayOptionsRead readPlayOptions(const std::vector<std::string>& args)
{
    PlayOptionsRead read;
    GivenOptions given;
    // The empty list is the flags: every option here takes a value.
    read.error = splitOptions<GivenOptions>(args, {}, kValues, given);
    if (read.error) {
        read.error = *read.error + "; " + kGameUsage;
        return read;
    }
    // The screenshot comes first, so a bad tick is reported before a script file is read.
    for (const auto step : {readScreenshot, readScript, readOpenFile}) {
        // The assignment is meant: it keeps the step's problem and tests whether there is one.
        if ((read.error = step(given, read.options))) {
            break;
        }
    }
    return read;
}
