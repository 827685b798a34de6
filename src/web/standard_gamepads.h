#pragma once

#include <array>
#include <map>
#include <span>

#include "app/pad_input.h"

struct Game;

// What the game reads from one controller: each PadButton held or not, and
// each PadAxis's value.
struct PadReading {
    std::array<bool, kPadButtonCount> buttons{};
    std::array<float, kPadAxisCount> axes{};
};

// A browser gamepad with the standard mapping, as sampled: its buttons'
// pressed flags and values (0..1), and its axes (-1..1).
struct StandardPadSample {
    std::span<const int> pressed;
    std::span<const double> values;
    std::span<const double> axes;
};

// The standard mapping's places for the game's buttons and axes; the
// triggers are analog buttons there. What a short pad lacks reads as let go.
PadReading readStandardPad(const StandardPadSample& sample);

// The browser has no controller events, only the pads' present state: each
// poll hands the game what changed since the last one.
class PolledGamepads {
public:
    // connected: every usable pad now, by its slot in the browser's list.
    void update(Game& game, const std::map<int, PadReading>& connected);
    // Lets go of everything the pads hold; what is still held takes hold
    // again at the next poll.
    void releaseAll(Game& game);

private:
    std::map<int, PadReading> last_;
};
