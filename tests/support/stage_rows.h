#pragma once

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Stage bytes drawn as text: one string per layer, top layer first; within
// a layer the rows along y are separated by '|', one character per cell
// along x: '.' empty, '#' plain, 'r' red, 'g' green, 'b' blue. One more,
// empty row is added on the far y side; the goal cell sits there at x 0 in
// the top layer, out of the ball's way, unless it is given.
inline std::vector<int> stageRows(const std::vector<std::string>& layers, std::array<int, 3> start = {0, 0, 0},
                                  std::optional<std::array<int, 3>> goal = std::nullopt)
{
    constexpr std::string_view kinds = ".#rgb";
    std::vector<std::vector<std::string>> rows;
    for (const std::string& layer : layers) {
        std::istringstream in(layer);
        std::vector<std::string>& layerRows = rows.emplace_back();
        for (std::string row; std::getline(in, row, '|');) {
            layerRows.push_back(row);
        }
    }
    const int width = static_cast<int>(rows.front().front().size());
    const int depth = static_cast<int>(rows.front().size());
    const std::array<int, 3> goalCell = goal.value_or(std::array<int, 3>{0, depth, 0});
    std::vector<int> bytes{width, depth + 1, static_cast<int>(layers.size())};
    bytes.insert(bytes.end(), start.begin(), start.end());
    bytes.insert(bytes.end(), goalCell.begin(), goalCell.end());
    for (const std::vector<std::string>& layerRows : rows) {
        for (const std::string& row : layerRows) {
            for (const char c : row) {
                bytes.push_back(static_cast<int>(kinds.find(c)));
            }
        }
        bytes.insert(bytes.end(), static_cast<size_t>(width), 0);
    }
    return bytes;
}
