#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The start of a regular file, or why it cannot be read.
struct FileRead {
    std::optional<std::string> bytes;  // at most the limit asked for
    bool longer = false;               // the file goes on past the limit
    std::string error;                 // when bytes is empty: "No such file or directory", ...
};

// Reads a file's first limit bytes. Only a regular file is read: a named
// pipe, a device or a folder is refused at once, without waiting for a
// writer or reading a device that never ends.
FileRead readRegularFile(const std::filesystem::path& file, size_t limit);
