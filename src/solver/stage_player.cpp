/*
 * Turns the bytes of a stage file into a grid, and a grid into a game ready to play moves in. The
 * bytes are loaded with the left-out kinds made plain, and a player then copies that grid's values
 * into its own game and builds the stage there.
 */
#include "solver/stage_player.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

#include "files/regular_file.h"
#include "solver/without.h"
#include "world/stage_file.h"
#include "world/stage_wording.h"

// Only the stage's own records and values are taken: the grid's storage is
// the largest stage's, and a search builds a game per thread.
StagePlayer::StagePlayer(const Grid& stage) : game(platform, {})
{
    Grid& grid = game.grid;
    const auto count = static_cast<std::ptrdiff_t>(cellCount(stage.dims));
    grid.dims = stage.dims;
    std::copy_n(stage.cells.begin(), count, grid.cells.begin());
    std::copy_n(stage.stageTypes.begin(), count, grid.stageTypes.begin());
    grid.stageStart = stage.stageStart;
    grid.stageGoal = stage.stageGoal;
    // The rebuild works from the grid it is given, so the dimensions, cells, types, start and goal
    // must all be copied before it.
    rebuildStage(game.grid, game.ball, game.goalMarker);
    game.state = GameState::OpenedStage;
    game.openedFileMode = true;
}

bool readStageGrid(const std::string& stageBytes, const Without& without, Grid& grid)
{
    std::istringstream in(stageBytes);
    if (!loadStageValues(grid, in, false)) {
        return false;
    }
    // The load fills in the dimensions, so the count can be taken only after it has succeeded.
    const auto count = static_cast<size_t>(cellCount(grid.dims));
    for (size_t i = 0; i < count; ++i) {
        if (without.kinds.count(grid.stageTypes[i]) != 0) {
            grid.stageTypes[i] = kPlainBlock;
        }
    }
    return true;
}

std::string stageRefusal(const std::string& stageBytes)
{
    std::istringstream in(stageBytes);
    return "the game refuses the stage: " + stageRefusalText(readStageHeader(in), stageBytes.size());
}

std::optional<std::string> readStageFileBytes(const std::filesystem::path& stageFile)
{
    return readRegularFile(stageFile, kStageFileLimit).bytes;
}
