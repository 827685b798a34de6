#include "soak/random_events.h"

#include <array>

#include "app/input.h"
#include "soak/input_alphabet.h"

namespace {

// A length in ticks, drawn evenly from shortest to longest.
struct TickSpan {
    int64_t shortest;
    int64_t longest;
};

constexpr int64_t kTicksPerEvent = 6;
constexpr int64_t kTicksPerExtraEvent = 40;
constexpr TickSpan kHold{15, 120};
// A walk key pressed while the ball still moves is not taken, so walks
// start once the opening drop has settled and leave the ball time to stop.
constexpr int64_t kSettledTick = 40;
constexpr TickSpan kPause{15, 30};
constexpr int64_t kTurnsPerWalk = 6;  // one walk in this many follows a camera step
// Restarting rebuilds the stage: its blocks are back in place to be pushed
// and broken again.
constexpr TickSpan kStretch{250, 500};
constexpr std::array<int, 2> kTurnKeys = {kSpecialKeyLeft, kSpecialKeyRight};

int64_t randomLength(SoakRandom& random, TickSpan span) { return randomBetween(random, span.shortest, span.longest); }

template <typename Array>
auto pick(SoakRandom& random, const Array& values)
{
    return values[static_cast<size_t>(randomBetween(random, 0, static_cast<int64_t>(values.size()) - 1))];
}

// A walk key held from tick to tick + hold, perhaps after a camera step.
void addWalk(SoakRandom& random, int64_t tick, int64_t hold, std::vector<SimEvent>& events)
{
    if (randomBetween(random, 1, kTurnsPerWalk) == 1) {
        events.push_back({tick, SimEventKind::SpecialKey, pick(random, kTurnKeys), {}});
    }
    const unsigned char key = pick(random, kWalkKeys);
    events.push_back({tick, SimEventKind::KeyDown, key, {}});
    events.push_back({tick + hold, SimEventKind::KeyUp, key, {}});
}

// An event of the input alphabet other than the mode key: walks made into
// jumps do not push, and nothing tells the generator when a press that
// would switch back is refused.
SimEvent walkingExtra(SoakRandom& random, int64_t tick)
{
    for (;;) {
        SimEvent event = inputChoice(static_cast<unsigned>(random()), tick);
        if (event.kind != SimEventKind::KeyDown || event.code != kKeyJumpMode) {
            return event;
        }
    }
}

}  // namespace

int64_t randomBetween(SoakRandom& random, int64_t low, int64_t high)
{
    const auto span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int64_t>(random() % span);
}

std::vector<SimEvent> randomEvents(SoakRandom& random, int64_t ticks)
{
    std::vector<SimEvent> events{{1, SimEventKind::Open, 0, kCaseStageFile}};
    for (int64_t tick = 1; tick <= ticks; ++tick) {
        if (randomBetween(random, 1, kTicksPerEvent) == 1) {
            events.push_back(inputChoice(static_cast<unsigned>(random()), tick));
        }
    }
    return events;
}

std::vector<SimEvent> walkingEvents(SoakRandom& random, int64_t ticks)
{
    std::vector<SimEvent> walks{{1, SimEventKind::Open, 0, kCaseStageFile}};
    int64_t restart = randomLength(random, kStretch);
    for (int64_t tick = kSettledTick; tick < ticks;) {
        if (tick >= restart) {
            walks.push_back({tick, SimEventKind::Restart, 0, {}});
            restart = tick + randomLength(random, kStretch);
            tick += kSettledTick;
            continue;
        }
        const int64_t hold = randomLength(random, kHold);
        addWalk(random, tick, hold, walks);
        tick += hold + randomLength(random, kPause);
    }
    // The odd other event among the walks, merged in tick order.
    std::vector<SimEvent> events;
    auto walk = walks.begin();
    for (int64_t tick = 1; tick <= ticks; ++tick) {
        for (; walk != walks.end() && walk->tick == tick; ++walk) {
            events.push_back(*walk);
        }
        if (randomBetween(random, 1, kTicksPerExtraEvent) == 1) {
            events.push_back(walkingExtra(random, tick));
        }
    }
    return events;
}
