#pragma once

#include <optional>
#include <string>

// A stage file named on a command line, made absolute so that it still
// names the same file once the game works in its own folder.
struct OpenedFile {
    std::string path;
    std::optional<std::string> error;  // "cannot resolve ..."
};

OpenedFile resolveOpenedFile(const std::string& given);
