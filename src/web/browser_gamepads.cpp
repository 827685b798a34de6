/*
 * Samples the browser's gamepads once and turns each connected pad of the standard mapping into a
 * reading; a failed sample gives an empty map.
 */
#include "web/browser_gamepads.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

#include <emscripten/html5.h>

namespace {

// The sample's arrays hold this many entries at most.
template <typename Value, size_t Capacity>
std::span<const Value> firstOf(const Value (&values)[Capacity], int count)
{
    // A negative count becomes 0 and one beyond the array is cut to its size, so the span stays
    // inside it.
    return {values, std::min(static_cast<size_t>(std::max(count, 0)), Capacity)};
}

}  // namespace

std::map<int, PadReading> sampleStandardGamepads()
{
    std::map<int, PadReading> pads;
    // The sample comes first, because the count and status calls below report from it.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return pads;
    }
    const int slots = emscripten_get_num_gamepads();
    for (int slot = 0; slot < slots; ++slot) {
        EmscriptenGamepadEvent pad;
        if (emscripten_get_gamepad_status(slot, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected ||
            std::strcmp(pad.mapping, "standard") != 0) {
            continue;
        }
        pads[slot] = readStandardPad({firstOf(pad.digitalButton, pad.numButtons),
                                      firstOf(pad.analogButton, pad.numButtons), firstOf(pad.axis, pad.numAxes)});
    }
    return pads;
}
