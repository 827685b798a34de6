/*
 * Finds the stage files of a game folder and reads files whole, so that the soak can take the
 * stages in turn.
 */
#include "soak/stage_collection.h"

#include <algorithm>
#include <fstream>
#include <iterator>

std::vector<std::filesystem::path> shippedStageFiles(const std::filesystem::path& gameFolder)
{
    std::vector<std::filesystem::path> files;
    const std::filesystem::path stages = gameFolder / "STAGE";
    std::error_code error;
    if (std::filesystem::is_directory(stages, error)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(stages, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".dat") {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no specified order. The soak picks stages by index, so without
        // the sort the same seed could play different stages from one machine to the next.
        std::sort(files.begin(), files.end());
    }
    for (const char* screen : {"SYS/tit", "SYS/tha"}) {
        if (std::filesystem::is_regular_file(gameFolder / screen, error)) {
            files.push_back(gameFolder / screen);
        }
    }
    return files;
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
