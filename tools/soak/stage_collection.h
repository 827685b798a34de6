#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The stage files a game folder ships: every ".dat" file under STAGE in
// path order, then the title and ending screens where they exist.
std::vector<std::filesystem::path> shippedStageFiles(const std::filesystem::path& gameFolder);

// A whole file's bytes; empty when it cannot be read.
std::vector<uint8_t> fileBytes(const std::filesystem::path& file);
