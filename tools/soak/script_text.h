#pragma once

#include <string>
#include <vector>

#include "script/sim_script.h"

// The events as a tumbix-sim script, one line each in delivery order, so
// that parseSimScript gives the same events back.
std::string simScriptText(const std::vector<SimEvent>& events);
