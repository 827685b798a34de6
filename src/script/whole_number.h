#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The decimal number the whole text spells, when it lies in low..high; no
// sign, blanks or other characters are allowed.
std::optional<int64_t> wholeNumber(std::string_view text, int64_t low, int64_t high);
