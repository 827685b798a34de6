#include "solver/solution_replay.h"

#include <memory>

#include "app/input.h"
#include "solver/stage_player.h"

namespace {

// The title's Enter loads the first stage just before tick 1.
constexpr const char* kTitleEnter = "1 down enter\n1 up enter\n";

// How long after the goal jump mode may take to be switched off.
constexpr int kModeOffTicks = 100;

// Jump mode left on by a last jump into the goal goes off once the ball
// lets the key in.
void leaveJumpMode(StagePlayer& player, MoveLog& log)
{
    for (int t = 0; t < kModeOffTicks && player.game.jumpMode != 0; ++t) {
        onKeyDown(player.game, 'x');
        if (player.game.jumpMode == 0) {
            log.events.push_back(std::to_string(log.ticks + 1) + " down x");
            log.events.push_back(std::to_string(log.ticks + 1) + " up x");
            return;
        }
        settle(player.game, player.platform, &log);
    }
}

}  // namespace

Replay replayMoves(const std::string& stageBytes, const std::vector<Move>& moves, std::string& error)
{
    auto stage = std::make_unique<Grid>();
    Replay replay;
    if (!readStageGrid(stageBytes, {}, *stage)) {
        error = stageRefusal(stageBytes);
        return replay;
    }
    StagePlayer player(*stage);
    MoveLog log;
    if (settle(player.game, player.platform, &log) != MoveEnd::Rest) {
        error = "the ball does not come to rest on the start";
        return replay;
    }
    for (const Move move : moves) {
        replay.ends.push_back(play(player.game, player.platform, move, &log));
        if (replay.ends.back() != MoveEnd::Rest) {
            break;
        }
    }
    if (replay.reachesGoal()) {
        leaveJumpMode(player, log);
    }
    replay.script = kTitleEnter;
    for (const std::string& event : log.events) {
        replay.script += event + "\n";
    }
    return replay;
}
