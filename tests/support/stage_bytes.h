#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// A stage file's bytes held in a stream, as the loaders read them.
inline std::istringstream stageStream(const std::vector<int>& bytes)
{
    std::string data;
    for (int b : bytes) {
        data.push_back(static_cast<char>(static_cast<uint8_t>(b)));
    }
    return std::istringstream(data);
}
