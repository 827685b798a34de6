/*
 * Swaps the stage's extension for ".par", reads that file under a small size limit and parses the
 * text once a final line break is off.
 */
#include "world/stage_par.h"

#include <string_view>

#include "files/regular_file.h"
#include "world/move_number.h"

namespace {

constexpr size_t kParLimit = 16;

}  // namespace

std::optional<int> readStagePar(const std::filesystem::path& stageFile)
{
    std::filesystem::path parFile = stageFile;
    parFile.replace_extension(".par");
    const FileRead read = readRegularFile(parFile, kParLimit);
    if (!read.bytes || read.longer) {
        return std::nullopt;
    }
    std::string_view text = *read.bytes;
    // Only one line break is dropped: "12\n\n" still reaches parseMoveNumber as "12\n".
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    return parseMoveNumber(text);
}
