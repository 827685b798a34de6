#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// The one game folder a fuzz target's process plays in, made when the
// process starts and removed when it ends.
const std::filesystem::path& fuzzFolder();

// Writes (replacing) a file below the fuzz folder, creating its folders.
void writeFuzzFile(const std::string& relative, const uint8_t* data, size_t size);

// Gives a file below the fuzz folder a second name there, a hard link, so
// that every write to it is read under both names.
void linkFuzzFile(const std::string& relative, const std::string& alias);
