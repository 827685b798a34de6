#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/game.h"
#include "headless/headless_platform.h"
#include "solver/without.h"

// A game of its own to play moves in, on a stage built from its kept values
// as an opened file: a ball that falls out of the world is put back on the
// start by the game itself, without a search of any folder.
struct StagePlayer {
    explicit StagePlayer(const Grid& stage);

    HeadlessPlatform platform;
    Game game;
};

// Reads a stage file's bytes into the grid's dimensions and kept values,
// with the kinds the search leaves out turned into plain blocks. False when
// the game refuses the stage.
bool readStageGrid(const std::string& stageBytes, const Without& without, Grid& grid);

// Why readStageGrid refused the bytes, as one line for the user: "the game
// refuses the stage: goal 5,0,0 is outside the 3x1x1 grid".
std::string stageRefusal(const std::string& stageBytes);

// The whole of a stage file, or nothing when it cannot be read.
std::optional<std::string> readStageFileBytes(const std::filesystem::path& stageFile);
