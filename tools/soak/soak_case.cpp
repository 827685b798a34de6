/*
 * Plays a case's events through a headless game tick by tick, stopping at the first broken
 * invariant or change in the grid's tail. writeCase puts the stage and script in a folder, which
 * playCase then uses as the game's root. replayCommand builds the command line that plays the same
 * folder again.
 */
#include "soak/soak_case.h"

#include <algorithm>
#include <fstream>

#include "model/game.h"
#include "app/game_loop.h"
#include "soak/grid_tail.h"
#include "soak/input_alphabet.h"
#include "soak/invariants.h"
#include "headless/headless_platform.h"
#include "headless/headless_tick.h"
#include "soak/script_text.h"
#include "soak/settle_watch.h"
#include "script/script_delivery.h"
#include "sim/sim_runner.h"

namespace {

constexpr const char* kScriptFile = "script.txt";

std::optional<std::string> atTick(int64_t tick, std::optional<std::string> found)
{
    if (found) {
        return "tick " + std::to_string(tick) + ": " + *found;
    }
    return found;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Events must be in tick order, from tick 1 on: the cursor passes an event only on its own tick,
// so one out of order would hold back all that follow and keep the settle watch from starting.
CaseOutcome playChecked(Game& game, HeadlessPlatform& platform, const std::vector<SimEvent>& events, int64_t ticks,
                        const PlayChecks& checks)
{
    CaseOutcome outcome;
    GridTail tail;
    bool tailStale = true;  // kept again before the next opened-stage tick
    SettleWatch settle;
    int64_t lastTick = ticks;
    bool settled = false;  // every tick from here on is checked, up to lastTick
    // Builds are counted from here, so those made before the call do not use up the limit.
    const int buildsBefore = game.stageLoads;
    auto next = events.begin();
    for (int64_t tick = 1; tick <= lastTick; ++tick) {
        for (; next != events.end() && next->tick == tick; ++next) {
            deliverSimEvent(game, platform.dialogAnswers, *next);
            tailStale = tailStale || next->kind == SimEventKind::Open;
        }
        // Taken after the events but before the tick, so that the tail kept below is what the tick
        // starts from.
        const bool opened = game.state == GameState::OpenedStage;
        if (!opened) {
            tailStale = true;
        } else if (tailStale) {
            tail = keepTail(game.grid, checks.tailKept);
            tailStale = false;
        }
        playHeadlessTick(game, platform);
        // Emptied each tick, or a long play would pile them up.
        platform.playedSounds.clear();
        platform.messages.clear();
        if (checks.tallying == MotionTallying::Counted) {
            tallyMotion(game, outcome.motion);
        }
        outcome.ticksRun = tick;
        const bool intervalTick = tick % checks.checkInterval == 0;
        if (checks.endWhenSettled && !settled && next == events.end()) {
            // Once round the cycle more, checking each of its states: the
            // ticks left out would have met them all.
            if (const int cycle = settle.closedCycle(game, intervalTick); cycle > 0) {
                // A cycle of 4 found at tick 100 moves the end to tick 104, or to ticks if that
                // comes sooner.
                settled = true;
                lastTick = std::min(ticks, tick + cycle);
            }
        }
        if (game.stageLoads - buildsBefore >= checks.mostStageBuilds) {
            lastTick = tick;
        }
        // Worked out after both limits above may have moved lastTick, so the final tick is checked
        // even off the interval.
        const bool last = tick == lastTick;
        if (!intervalTick && !last && !settled) {
            continue;
        }

        std::optional<std::string> found = findViolation(game);
        if (!found && opened) {
            // The whole tail is compared only now and then and at the end; other checks stop at
            // kTailBand.
            const bool whole = tick % kWholeTailInterval == 0 || last;
            found = tailChange(game.grid, tail, whole ? kGridCapacity : kTailBand);
        }
        if (found) {
            outcome.violation = atTick(tick, std::move(found));
            break;
        }
    }
    return outcome;
}

void writeCase(const SoakCase& soakCase, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    writeFile(folder / kCaseStageFile, std::string(soakCase.stage.begin(), soakCase.stage.end()));
    writeFile(folder / kScriptFile, simScriptText(soakCase.events));
}

// The stage bytes are not handed over here: the game opens the stage from the folder, so writeCase
// must have filled it first.
CaseOutcome playCase(const SoakCase& soakCase, const std::filesystem::path& folder)
{
    HeadlessPlatform platform;
    Game game(platform, folder);
    initGame(game);
    return playChecked(game, platform, soakCase.events, soakCase.ticks);
}

std::string replayCommand(const std::filesystem::path& folder, int64_t ticks)
{
    const std::string root = folder.string();
    return "tumbix-sim --root " + root + " --script " + (folder / kScriptFile).string() + " --ticks " +
           std::to_string(ticks) + " --trace --cells";
}
