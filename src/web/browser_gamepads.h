#pragma once

#include <map>

#include "web/standard_gamepads.h"

// Every controller the browser offers now with the standard mapping, by its
// slot in the browser's list; a pad of another mapping has no known layout
// and is left out.
std::map<int, PadReading> sampleStandardGamepads();
