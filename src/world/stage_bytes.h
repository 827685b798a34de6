#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// The bytes of a stage file, as the game reads them.
using StageBytes = std::vector<uint8_t>;

// The bytes as a stream, for the game's own stage readers.
inline std::istringstream stageStreamOf(const StageBytes& bytes)
{
    return std::istringstream(std::string(bytes.begin(), bytes.end()));
}
