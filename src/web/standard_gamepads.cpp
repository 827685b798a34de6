/*
 * Maps a sampled pad to the game's buttons and axes through index tables, and turns successive
 * readings into changes. PolledGamepads keeps the last reading of each slot. An update first looks
 * for a slot that has gone, then compares each connected pad with its last reading and hands on
 * the differences.
 */
#include "web/standard_gamepads.h"

#include <cstddef>
#include <utility>

namespace {

template <typename Pad, size_t Count>
using IndexTable = std::array<std::pair<size_t, Pad>, Count>;

// Places 6 and 7 are left out here because the triggers are read as axes, from the button values.
constexpr IndexTable<PadButton, 12> kButtons = {{
    {0, PadButton::A},
    {1, PadButton::B},
    {2, PadButton::X},
    {3, PadButton::Y},
    {4, PadButton::LeftShoulder},
    {5, PadButton::RightShoulder},
    {8, PadButton::Back},
    {9, PadButton::Start},
    {12, PadButton::DpadUp},
    {13, PadButton::DpadDown},
    {14, PadButton::DpadLeft},
    {15, PadButton::DpadRight},
}};
constexpr IndexTable<PadAxis, 4> kSticks = {{
    {0, PadAxis::LeftX},
    {1, PadAxis::LeftY},
    {2, PadAxis::RightX},
    {3, PadAxis::RightY},
}};
constexpr IndexTable<PadAxis, 2> kTriggers = {{
    {6, PadAxis::LeftTrigger},
    {7, PadAxis::RightTrigger},
}};

// An index past the end gives zero, so a pad with 10 buttons reads 12 to 15 as not pressed.
template <typename Value>
Value at(std::span<const Value> values, size_t index)
{
    return index < values.size() ? values[index] : Value{};
}

// Hands the game each button and axis that differs between the readings.
void handChanges(Game& game, const PadReading& before, const PadReading& now)
{
    for (size_t i = 0; i < now.buttons.size(); ++i) {
        if (now.buttons[i] != before.buttons[i]) {
            onPadButton(game, static_cast<PadButton>(i), now.buttons[i]);
        }
    }
    // Axes are compared exactly, with no dead zone here: a move from 0.50 to 0.51 is handed on.
    for (size_t i = 0; i < now.axes.size(); ++i) {
        if (now.axes[i] != before.axes[i]) {
            onPadAxis(game, static_cast<PadAxis>(i), now.axes[i]);
        }
    }
}

}  // namespace

PadReading readStandardPad(const StandardPadSample& sample)
{
    PadReading reading;
    for (const auto& [index, button] : kButtons) {
        reading.buttons[static_cast<size_t>(button)] = at(sample.pressed, index) != 0;
    }
    for (const auto& [index, axis] : kSticks) {
        reading.axes[static_cast<size_t>(axis)] = static_cast<float>(at(sample.axes, index));
    }
    for (const auto& [index, axis] : kTriggers) {
        reading.axes[static_cast<size_t>(axis)] = static_cast<float>(at(sample.values, index));
    }
    return reading;
}

// A pad pulled out releases everything the pads held; the pads still in
// are then read afresh, so that what they hold takes hold again.
void PolledGamepads::update(Game& game, const std::map<int, PadReading>& connected)
{
    for (const auto& [slot, reading] : last_) {
        if (connected.count(slot) == 0) {
            // One call covers all the pads. It also empties last_, the map being looped over, so
            // the loop must end at once.
            releaseAll(game);
            break;
        }
    }
    for (const auto& [slot, reading] : connected) {
        // A slot not seen before starts as a blank reading, so whatever a new pad holds counts as
        // a change.
        PadReading& seen = last_[slot];
        handChanges(game, seen, reading);
        seen = reading;
    }
}

void PolledGamepads::releaseAll(Game& game)
{
    releasePad(game);
    // Without this, a button still held would look unchanged at the next poll and not be pressed
    // again.
    last_.clear();
}
