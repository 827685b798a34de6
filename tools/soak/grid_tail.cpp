#include "soak/grid_tail.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

// Records are compared as bytes, so they must have no padding.
static_assert(std::is_trivially_copyable_v<Cell>);
static_assert(sizeof(Cell) == 21 * 4, "a Cell is 21 four-byte fields");

GridTail keepTail(const Grid& grid, int64_t reach)
{
    const int64_t first = cellCount(grid.dims);
    const int64_t last = std::min<int64_t>(first + reach, kGridCapacity);
    const auto at = [&](int64_t index) { return grid.cells.begin() + static_cast<std::ptrdiff_t>(index); };
    return {first, {at(first), at(last)}};
}

std::optional<std::string> tailChange(const Grid& grid, const GridTail& tail, int64_t reach)
{
    const auto length = static_cast<size_t>(std::min<int64_t>(reach, static_cast<int64_t>(tail.cells.size())));
    if (length == 0) {  // a grid of every record has nothing past it, and memcmp may not see a null
        return std::nullopt;
    }
    const Cell* now = grid.cells.data() + tail.first;
    if (std::memcmp(now, tail.cells.data(), length * sizeof(Cell)) == 0) {
        return std::nullopt;
    }
    const auto changed = static_cast<size_t>(
        std::mismatch(now, now + length, tail.cells.data(),
                      [](const Cell& a, const Cell& b) { return std::memcmp(&a, &b, sizeof(Cell)) == 0; })
            .first -
        now);
    return "record " + std::to_string(tail.first + static_cast<int64_t>(changed)) + " past the grid was written";
}
