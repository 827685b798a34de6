#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/sim_runner.h"
#include "script/sim_script.h"
#include "support/temp_folder.h"

// Runs of the headless runner on small stages, read back line by line.

inline const std::vector<int> kScreen{1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

// A game folder with the given stages (a.dat, b.dat, ...).
inline void writeGame(const TempFolder& game, const std::vector<std::vector<int>>& stages)
{
    game.write("SYS/tit", kScreen);
    game.write("SYS/tha", kScreen);
    for (size_t i = 0; i < stages.size(); ++i) {
        game.write("STAGE/" + std::string(1, static_cast<char>('a' + i)) + ".dat", stages[i]);
    }
}

// Every line of a traced run with the cells (and the moves counted, when
// asked for), from the title through Enter into the first stage, then the
// script.
inline std::vector<std::string> traceOf(const std::vector<std::vector<int>>& stages, const std::string& script,
                                        int64_t ticks, bool moves = false)
{
    TempFolder game;
    writeGame(game, stages);
    const SimScript parsed = parseSimScript("1 down enter\n1 up enter\n" + script);
    EXPECT_FALSE(parsed.error) << parsed.error->message;
    std::ostringstream out;
    std::ostringstream warnings;
    runSimulation({game.path(), std::nullopt, parsed.events, ticks, true, true, moves}, out, warnings);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}
