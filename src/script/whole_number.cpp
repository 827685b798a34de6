/*
 * Turns a text into a bounded integer, or into nothing.
 */
#include "script/whole_number.h"

#include <charconv>

std::optional<int64_t> wholeNumber(std::string_view text, int64_t low, int64_t high)
{
    // Also keeps out a leading minus, which from_chars would accept.
    if (text.empty() || text[0] < '0' || text[0] > '9') {
        return std::nullopt;
    }
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftover characters, as in 12x, leave stop before end.
    if (stop != end || error != std::errc() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}
