#include "sim/sim_runner.h"

#include "model/game.h"
#include "app/game_loop.h"
#include "headless/headless_platform.h"
#include "script/script_delivery.h"
#include "script/script_player.h"
#include "sim/sim_output.h"

namespace {

// Tells the warnings the game gave since the last call, as the window's
// stderr would show them.
void passOnWarnings(const HeadlessPlatform& platform, size_t& told, std::ostream& warnings)
{
    for (; told < platform.warnings.size(); ++told) {
        warnings << "tumbix-sim: warning: " << platform.warnings[told] << '\n';
    }
}

void writeLine(std::ostream& out, const Game& game, HeadlessPlatform& platform, int64_t tick, LineKind kind,
               bool withMoves)
{
    writeStateLine(out, game, platform, tick, kind, withMoves);
    platform.playedSounds.clear();
    platform.messages.clear();
}

}  // namespace

void runSimulation(const SimRun& run, std::ostream& out, std::ostream& warnings)
{
    HeadlessPlatform platform;
    Game game(platform, run.root);
    size_t told = 0;
    initGame(game);
    if (run.openFile) {
        openFromFileMenu(game, platform.dialogAnswers, run.openFile);
    }
    ScriptPlayer player(run.events);
    // q on the title or the pause card ends the run after its tick, as a
    // stop signal ends the game.
    int64_t played = 0;
    for (int64_t tick = 1; tick <= run.ticks && !game.quitAsked; ++tick) {
        played = tick;
        player.playTick(game, platform.dialogAnswers, [&platform](uint32_t ms) { platform.advanceClock(ms); });
        passOnWarnings(platform, told, warnings);
        // A paused game has no tick to show.
        if (run.trace && !game.paused) {
            writeLine(out, game, platform, tick, run.cells ? LineKind::TraceWithCells : LineKind::Trace, run.moves);
        }
    }
    onExit(game);
    passOnWarnings(platform, told, warnings);
    writeLine(out, game, platform, played, LineKind::Final, run.moves);
}
