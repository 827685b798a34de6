// A stage file read straight into the grid and built, then played with
// input from the bytes after its cells.
#include <span>
#include <sstream>
#include <string>

#include "model/game.h"
#include "app/game_loop.h"
#include "fuzz_folder.h"
#include "fuzz_play.h"
#include "headless/headless_platform.h"
#include "world/stage_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> input(data, size);
    const size_t stageLength = stageFileLength(input);
    const auto [platform, game] = freshFuzzGame();  // an empty folder: no settings, sounds or screens
    initGame(game);
    std::istringstream in(std::string(data, data + stageLength));
    if (!loadStageValues(game.grid, in, true)) {
        return 0;
    }
    rebuildStage(game.grid, game.ball, game.goalMarker);
    // Played as an opened stage, so that the goal, a fall and a restart
    // rebuild it instead of searching for stage files.
    game.openedFileMode = true;
    game.state = GameState::OpenedStage;
    playOrAbort(game, platform, eventsFromBytes(input.subspan(stageLength)));
    return 0;
}
