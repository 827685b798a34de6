#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "script/script_player.h"
#include "script/sim_script.h"

// Everything one headless run needs, already checked.
struct SimRun {
    std::filesystem::path root;           // the game folder
    std::optional<std::string> openFile;  // answered to File/Open right after start-up
    std::vector<SimEvent> events;         // by tick, in delivery order
    int64_t ticks = 0;
    bool trace = false;  // a line after every tick
    bool cells = false;  // the trace lines carry the cells too
    bool moves = false;  // every line carries the player's moves counted in the stage
};

// Starts the game in the folder, plays the ticks with the events delivered
// before theirs, exits as the game does and writes the JSON Lines to out;
// the warnings the game gives go to warnings as they come, and are listed
// in the last line.
void runSimulation(const SimRun& run, std::ostream& out, std::ostream& warnings);
