#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/sim_script.h"

// A script file's events, or why there are none.
struct ScriptFileRead {
    std::vector<SimEvent> events;      // by tick, in delivery order
    std::optional<std::string> error;  // "cannot read script ...", "PATH:LINE: ..."
};

// Reads and parses the script at path; a file too large to be a script is
// refused before it is read into memory.
ScriptFileRead readSimScriptFile(const std::string& path);
