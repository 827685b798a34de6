#include "soak/random_events.h"

#include "soak/input_alphabet.h"

namespace {

constexpr int64_t kTicksPerEvent = 6;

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
