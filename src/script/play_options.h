#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/sim_script.h"

inline constexpr const char* kGameUsage =
    "usage: tumbix [--open STAGE.dat] [--play SCRIPT] [--screenshot OUT.png --at TICK]";

// The window's picture to write once tick `tick` has been drawn.
struct ScreenshotOrder {
    std::string file;
    int64_t tick = 0;

    friend bool operator==(const ScreenshotOrder&, const ScreenshotOrder&) = default;
};

// What the desktop game's command line asks for. With a script or a
// screenshot the run is scripted: its ticks follow the script's clock, as
// tumbix-sim counts them, and no key or button of the window's plays.
struct PlayOptions {
    std::optional<std::string> openFile;          // absolute; opened as File/Open does
    std::optional<std::vector<SimEvent>> script;  // --play's events
    std::optional<ScreenshotOrder> screenshot;

    bool scripted() const { return script || screenshot; }
};

struct PlayOptionsRead {
    PlayOptions options;
    std::optional<std::string> error;  // what is wrong with the command line or the script
};

// Reads the arguments (the program name left off), and the script they name.
PlayOptionsRead readPlayOptions(const std::vector<std::string>& args);
