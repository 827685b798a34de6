#include "world/move_number.h"

#include <charconv>

namespace {

// No stage takes more moves than this to count.
constexpr int kMostMoves = 999999;

}  // namespace

std::optional<int> parseMoveNumber(std::string_view text)
{
    int moves = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, moves);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || moves < 1 || moves > kMostMoves) {
        return std::nullopt;
    }
    return moves;
}
