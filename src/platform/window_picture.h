#pragma once

#include <optional>
#include <string>

// Writes what the current GL context's back buffer holds, the whole
// viewport, as a PNG file. Gives what went wrong, if anything.
std::optional<std::string> writeWindowPicture(const std::string& file);
