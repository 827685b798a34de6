#pragma once

#include <optional>
#include <string>

#include "world/stage_bytes.h"

// No stage, text or bytes, comes near this; a larger input is refused
// rather than read into memory. Only regular files are read: a pipe or a
// device is refused at once.
inline constexpr size_t kLargestInputFile = 32u << 20;

struct FileContents {
    std::string data;                  // when error is empty
    std::optional<std::string> error;  // e.g. "cannot open x: No such file or directory"
};

FileContents readWholeFile(const std::string& path);

// Whether the two paths name one file (the same inode, through a link or
// another name too).
bool sameFile(const std::string& a, const std::string& b);

// A path as a message line shows it: as it is, or, when it holds control
// bytes (a line break, an escape) that would garble the line or the
// terminal, in single quotes with those bytes written as \n, \t, \xHH.
std::string shownPath(const std::string& path);

// Writes the bytes to a new file in the target's folder and renames it over
// the target only when all went well, so that a failure never leaves a half
// written or emptied target behind. Returns an error message on failure.
std::optional<std::string> replaceFile(const std::string& path, const StageBytes& bytes);
