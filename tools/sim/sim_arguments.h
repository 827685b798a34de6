#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kSimUsage =
    "usage: tumbix-sim [--root DIR] [--open FILE] [--script FILE] [--ticks N] [--trace] [--cells] [--moves]";

// The command line as given, each option at most once.
struct SimArguments {
    std::optional<std::string> root;
    std::optional<std::string> open;
    std::optional<std::string> script;
    std::optional<std::string> ticks;
    bool trace = false;
    bool cells = false;
    bool moves = false;
};

struct ParsedArguments {
    SimArguments arguments;
    std::optional<std::string> error;  // what is wrong with the command line
};

// Splits the arguments (the program name left off) into options; it checks
// only their form, not the files they name.
ParsedArguments parseSimArguments(const std::vector<std::string>& args);
