#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "script/script_delivery.h"
#include "script/sim_script.h"

struct Game;

// Plays a script into a game tick by tick, the same way wherever it runs:
// the first tick after start-up is tick 1, a hint is answered at once, and
// the frame's own state moves on after every tick, as a window's frame does.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<SimEvent> events);

    // The next tick: its events, then the tick itself, with moveClock asked
    // to move the platform's clock on by one tick (kTickMs) first.
    void playTick(Game& game, DialogAnswers& answers, const std::function<void(uint32_t)>& moveClock);

    // The ticks played so far.
    int64_t ticksPlayed() const { return ticksPlayed_; }

private:
    std::vector<SimEvent> events_;  // by tick, in delivery order
    size_t next_ = 0;
    int64_t ticksPlayed_ = 0;
};
