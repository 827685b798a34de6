#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "script/sim_script.h"
#include "model/grid.h"
#include "soak/world_motion.h"

struct Game;
class HeadlessPlatform;

// One soak run: a stage opened from the File menu and played with the
// events for so many ticks. On disk it is a game folder holding the stage
// and a tumbix-sim script, so that a violation can be replayed.
struct SoakCase {
    std::vector<uint8_t> stage;
    std::vector<SimEvent> events;  // in delivery order
    int64_t ticks = 0;
};

struct CaseOutcome {
    int64_t ticksRun = 0;
    std::optional<std::string> violation;  // the first, with its tick
    MotionTally motion;
};

// How often the whole of the records past the grid is compared; after every
// tick only the first kTailBand of them are.
inline constexpr int64_t kWholeTailInterval = 1000;
inline constexpr int64_t kTailBand = 512;

// Whether a play counts its ticks of each motion into its outcome: the soak
// reports those shares; the fuzz targets do not, and skip the walk over the
// grid that counting takes every tick.
enum class MotionTallying { Counted, Skipped };

// How a play is checked, and whether it may end early.
struct PlayChecks {
    // The records past the grid compared while an opened stage plays.
    int64_t tailKept = kGridCapacity;
    // The world is checked after every checkInterval-th tick and after the
    // last.
    int64_t checkInterval = 1;
    MotionTallying tallying = MotionTallying::Counted;
    // Whether the play ends, as if at its last tick, once the world has
    // come to rest after the last event and repeats itself (see
    // SettleWatch): the ticks after would only go round the same states.
    bool endWhenSettled = false;
    // The play also ends once it has built this many stages, titles or
    // endings: every build starts its stage over from the file.
    int mostStageBuilds = std::numeric_limits<int>::max();
};

// Plays ticks 1..ticks of a started game as the window would (the events of
// a tick, the clock, the tick, one frame's state) and checks it as `checks`
// says. The records past the grid are checked only while an opened stage
// plays, since only then can nothing but a reopening load a file.
CaseOutcome playChecked(Game& game, HeadlessPlatform& platform, const std::vector<SimEvent>& events, int64_t ticks,
                        const PlayChecks& checks = {});

// Lays the case out in the folder: the stage file and script.txt.
void writeCase(const SoakCase& soakCase, const std::filesystem::path& folder);

// Starts the game in the folder, which holds the written case, and plays it.
CaseOutcome playCase(const SoakCase& soakCase, const std::filesystem::path& folder);

// The command that replays the case's first `ticks` ticks with tumbix-sim.
std::string replayCommand(const std::filesystem::path& folder, int64_t ticks);
