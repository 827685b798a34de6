#pragma once

#include <optional>

// Turns a real clock read once per drawn frame into the game's fixed 10 ms
// ticks: each frame runs as many ticks as the time since the last asks for,
// so the game keeps 100 ticks a second whatever the frame rate. A gap longer
// than maxCatchUp ticks (a hidden tab, a slow machine) is dropped rather
// than played out in a burst.
class TickPacer {
public:
    explicit TickPacer(int maxCatchUp) : maxCatchUp_(maxCatchUp) {}

    // The ticks due at this reading; the first reading only starts the count.
    int ticksDue(double nowMs);

    // Counts afresh from this reading, as after a pause of the game.
    void restart(double nowMs);

private:
    int maxCatchUp_;
    std::optional<double> nextTickMs_;
};
