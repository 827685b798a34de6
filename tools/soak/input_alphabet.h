#pragma once

#include <cstdint>
#include <string>

#include "script/sim_script.h"

// The file name under which a soak or fuzz case keeps its stage, relative to
// the game folder it plays in; the "menu open" choices reopen it.
inline constexpr const char* kCaseStageFile = "stage.dat";

// The number of distinct choices below; every value is taken modulo it.
inline constexpr unsigned kInputChoiceCount = 68;

// The event a player might give at the tick, picked by value: walk keys
// pressed and released most often, then the mode key and the camera, the
// undo and restart keys, and now and then a menu entry (restart, reopening the case's stage, the
// dialog cancelled, the sound entries) or Enter.
SimEvent inputChoice(unsigned value, int64_t tick);
