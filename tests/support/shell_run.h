#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Helpers for tests that run a built command through the shell.

// The text (a path or any argument) in single quotes, for a shell command line; the tests' paths and
// arguments hold no single quote.
inline std::string shellQuoted(const std::filesystem::path& text) { return "'" + text.string() + "'"; }

// A whole file's bytes; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
