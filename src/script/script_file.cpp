/*
 * Reads a script file whole and parses it, passing on events only when reading, the size check and
 * parsing have all succeeded. Each failure becomes one message that names the path.
 */
#include "script/script_file.h"

#include <cstddef>

#include "files/regular_file.h"

namespace {

// A script of a whole day's ticks is a few MiB.
constexpr size_t kLargestScript = 64u << 20;

}  // namespace

ScriptFileRead readSimScriptFile(const std::string& path)
{
    const FileRead read = readRegularFile(path, kLargestScript);
    if (!read.bytes) {
        return {{}, "cannot read script " + path + ": " + read.error};
    }
    if (read.longer) {
        // The shift turns bytes back into MiB: 67108864 >> 20 is 64.
        return {{},
                "script " + path + " is over " + std::to_string(kLargestScript >> 20) +
                    " MiB, too large to be a script"};
    }
    SimScript script = parseSimScript(*read.bytes);
    if (script.error) {
        return {{}, path + ":" + std::to_string(script.error->line) + ": " + script.error->message};
    }
    return {std::move(script.events), std::nullopt};
}
