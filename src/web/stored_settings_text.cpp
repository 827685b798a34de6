/*
 * Cuts one field at a time off the front of the text and stops at the first thing out of place, so
 * the caller gets three good values or none.
 */
#include "web/stored_settings_text.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace {

constexpr size_t kFieldCount = 3;
constexpr int kLargestByte = 255;

// One field: one to three digits worth a byte, nothing else.
std::optional<int> parseByte(std::string_view field)
{
    if (field.empty() || field.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // A number cut short, as in "1x", is caught by the end check, "-1" by the sign and "256" by
    // the limit; "007" passes as 7.
    if (error != std::errc() || end != field.data() + field.size() || value < 0 || value > kLargestByte) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Settings> parseStoredSettings(std::string_view text)
{
    std::array<int, kFieldCount> values{};
    for (size_t i = 0; i < kFieldCount; ++i) {
        const size_t comma = text.find(',');
        const bool last = i == kFieldCount - 1;
        // Fails when an early field has no comma after it or the last one has: "8,0" stops at i =
        // 1, "8,0,1,2" at i = 2.
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        const auto value = parseByte(text.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    return Settings{values[0], values[1], values[2]};
}
