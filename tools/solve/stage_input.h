#pragma once

#include <optional>
#include <string>

// A stage to solve, read from a .dat file or from the text form that
// tumbix-stage compiles (any file whose name does not end in ".dat").
struct StageInput {
    std::string bytes;                 // the stage file's bytes, when error is empty
    std::optional<std::string> error;  // one line, naming the file
};

StageInput readStageInput(const std::string& path);
