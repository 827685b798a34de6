#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// A stage one cell deep and `width` cells wide, on a floor, that starts the
// ball in its first cell: the grid's dimX tells which file was loaded.
inline std::vector<int> stageOfWidth(int width)
{
    std::vector<int> bytes{width, 1, 2, 0, 0, 0, width - 1, 0, 0};
    bytes.resize(static_cast<size_t>(9 + width), 0);
    bytes.resize(static_cast<size_t>(9 + 2 * width), 1);
    return bytes;
}

// Every byte of a file, as the values 0..255.
inline std::vector<int> fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<int> bytes;
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
        bytes.push_back(static_cast<unsigned char>(*it));
    }
    return bytes;
}
