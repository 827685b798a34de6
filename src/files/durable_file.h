#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Replaces a file's bytes so that a failure or a crash at any moment leaves
// either the old or the new whole file: the bytes go to a temporary beside
// it, are forced to the disk, and the temporary is renamed over the file and
// the folder synced. The temporary is FILE.tmp; something other than a file
// in that place (a folder, a link, a pipe) is left alone and a unique
// temporary made instead, so that a stray folder never stops every save.
// A link in the file's place is followed: the file it names gets the bytes
// and the link stays. Returns why the file could not be written, or nothing.
std::optional<std::string> replaceFileDurably(const std::filesystem::path& file, const uint8_t* bytes, size_t length);
