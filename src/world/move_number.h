#pragma once

#include <optional>
#include <string_view>

// A count of moves as the records and par files write it: a whole number
// from 1 to 999999 in decimal digits, nothing else.
std::optional<int> parseMoveNumber(std::string_view text);
