#include "sim/sim_runner.h"

#include "model/game.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "app/pad_input.h"
#include "headless/headless_platform.h"
#include "headless/headless_tick.h"
#include "solver/hint_search.h"
#include "sim/sim_output.h"

namespace {

// The values the three menus give their entries.
constexpr int kRestartEntry = 1;
constexpr int kOpenEntry = 1;

// File/Open with the dialog giving this answer (nothing: cancelled).
void openFromMenu(Game& game, HeadlessPlatform& platform, const std::optional<std::string>& answer)
{
    if (answer) {
        platform.dialogAnswers.push_back(*answer);
    }
    onFileMenu(game, kOpenEntry);
}

// Tells the warnings the game gave since the last call, as the window's
// stderr would show them.
void passOnWarnings(const HeadlessPlatform& platform, size_t& told, std::ostream& warnings)
{
    for (; told < platform.warnings.size(); ++told) {
        warnings << "tumbix-sim: warning: " << platform.warnings[told] << '\n';
    }
}

void writeLine(std::ostream& out, const Game& game, HeadlessPlatform& platform, int64_t tick, LineKind kind)
{
    writeStateLine(out, game, platform, tick, kind);
    platform.playedSounds.clear();
    platform.messages.clear();
}

}  // namespace

void deliverSimEvent(Game& game, HeadlessPlatform& platform, const SimEvent& event)
{
    switch (event.kind) {
    case SimEventKind::KeyDown:
        onKeyDown(game, static_cast<unsigned char>(event.code));
        break;
    case SimEventKind::KeyUp:
        onKeyUp(game, static_cast<unsigned char>(event.code));
        break;
    case SimEventKind::SpecialKey:
        onSpecialKey(game, event.code);
        break;
    case SimEventKind::Restart:
        onMainMenu(game, kRestartEntry);
        break;
    case SimEventKind::Open:
        openFromMenu(game, platform, event.path);
        break;
    case SimEventKind::OpenCancel:
        openFromMenu(game, platform, std::nullopt);
        break;
    case SimEventKind::SoundMenu:
        onSoundMenu(game, event.code);
        break;
    case SimEventKind::PadDown:
    case SimEventKind::PadUp:
        onPadButton(game, static_cast<PadButton>(event.code), event.kind == SimEventKind::PadDown);
        break;
    case SimEventKind::PadAxis:
        onPadAxis(game, static_cast<PadAxis>(event.code), event.value);
        break;
    }
}

void runSimulation(const SimRun& run, std::ostream& out, std::ostream& warnings)
{
    HeadlessPlatform platform;
    Game game(platform, run.root);
    size_t told = 0;
    initGame(game);
    if (run.openFile) {
        openFromMenu(game, platform, run.openFile);
    }
    auto next = run.events.begin();
    for (int64_t tick = 1; tick <= run.ticks; ++tick) {
        for (; next != run.events.end() && next->tick == tick; ++next) {
            deliverSimEvent(game, platform, *next);
        }
        // A hint asked for at rest is answered before the tick, one that
        // waited for rest right after it.
        runWantedHintNow(game);
        playHeadlessTick(game, platform);
        runWantedHintNow(game);
        passOnWarnings(platform, told, warnings);
        if (run.trace) {
            writeLine(out, game, platform, tick, run.cells ? LineKind::TraceWithCells : LineKind::Trace);
        }
    }
    onExit(game);
    passOnWarnings(platform, told, warnings);
    writeLine(out, game, platform, run.ticks, LineKind::Final);
}
