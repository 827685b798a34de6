/*
 * Gathers the folders that describe where the process runs, leaving a folder empty when its lookup
 * fails.
 */
#include "platform/run_place.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

RunPlace thisRunPlace()
{
    std::error_code error;
    RunPlace place;
    place.workingFolder = fs::current_path(error);
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    // A successful read_symlink clears the error, so an earlier failure of current_path does not
    // count here.
    if (!error) {
        place.binaryFolder = binary.parent_path();
        // The install rules give the data folder's path from the binary's.
        place.installedData = (place.binaryFolder / TUMBIX_DATA_FROM_BINARY).lexically_normal();
    }
    place.user = userFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return place;
}
