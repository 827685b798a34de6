#include "solver/solution_search.h"

#include <deque>
#include <fstream>
#include <unordered_set>

#include "model/game.h"
#include "headless/headless_platform.h"
#include "app/play_snapshot.h"
#include "world/stage_file.h"

namespace {

struct Node {
    PlaySnapshot snapshot;
    std::vector<Move> moves;
};

// Builds the stage as an opened file, so that a ball that falls out of the
// world is put back on the start by the game itself.
bool buildStage(Game& game, const std::filesystem::path& stageFile, const Without& without, std::string& error)
{
    std::ifstream in(stageFile, std::ios::binary);
    if (!in || !loadStageValues(game.grid, in, false)) {
        error = "cannot build " + stageFile.string();
        return false;
    }
    const auto count = static_cast<size_t>(cellCount(game.grid.dims));
    for (size_t i = 0; i < count; ++i) {
        if (without.kinds.count(game.grid.stageTypes[i]) != 0) {
            game.grid.stageTypes[i] = kPlainBlock;
        }
    }
    rebuildStage(game.grid, game.ball, game.goalMarker);
    game.state = GameState::OpenedStage;
    game.openedFileMode = true;
    return true;
}

}  // namespace

SearchResult searchSolution(const std::filesystem::path& stageFile, const Without& without, size_t maxStates,
                            std::string& error)
{
    HeadlessPlatform platform;
    Game game(platform, stageFile.parent_path());
    SearchResult result;
    if (!buildStage(game, stageFile, without, error)) {
        return result;
    }
    const std::vector<Cell> built(game.grid.cells.begin(),
                                  game.grid.cells.begin() + cellCount(game.grid.dims));
    if (settle(game, platform) != MoveEnd::Rest) {
        error = "the ball does not come to rest on the start";
        return result;
    }

    std::deque<Node> frontier{{PlaySnapshot::take(game, built), {}}};
    std::unordered_set<std::string> seen{frontier.front().snapshot.key()};
    while (!frontier.empty()) {
        const Node node = std::move(frontier.front());
        frontier.pop_front();
        for (const Move move : kAllMoves) {
            if (without.jumps && move.jump) {
                continue;
            }
            node.snapshot.restore(game, built);
            const MoveEnd end = play(game, platform, move);
            std::vector<Move> moves = node.moves;
            moves.push_back(move);
            if (end == MoveEnd::Goal) {
                result.solution = std::move(moves);
                result.states = seen.size();
                return result;
            }
            if (end != MoveEnd::Rest) {
                continue;
            }
            PlaySnapshot snapshot = PlaySnapshot::take(game, built);
            if (seen.insert(snapshot.key()).second) {
                if (seen.size() > maxStates) {
                    result.states = seen.size();
                    return result;
                }
                frontier.push_back({std::move(snapshot), std::move(moves)});
            }
        }
    }
    result.states = seen.size();
    result.complete = true;
    return result;
}
