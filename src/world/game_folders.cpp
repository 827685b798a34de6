/*
 * Decides which folders a run reads and writes. locateGameFolders picks the data folder and sets
 * the installed flag, and usePlayerFolders and openDialogFolder choose the places for the player's
 * files by that flag.
 */
#include "world/game_folders.h"

#include <system_error>

#include "model/game.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsFile = "SYS/sys";
constexpr const char* kStageFolder = "STAGE";

bool holdsFolder(const fs::path& folder, const char* name)
{
    std::error_code error;
    // An empty folder joined with the name would test the working folder instead. The error code
    // turns a failed lookup into false rather than an exception.
    return !folder.empty() && fs::is_directory(folder / name, error);
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

}  // namespace

GameFolders locateGameFolders(const RunPlace& place)
{
    const fs::path& here = place.workingFolder;
    const bool hereIsGame = holdsFolder(here, "SYS") || holdsFolder(here, kStageFolder);
    // The per-user folder can hold SYS and STAGE as well, so without this test a run started there
    // would take it for a game folder.
    if (hereIsGame && !sameFolder(here, place.user)) {
        return {here, place.user, false};
    }
    if (holdsFolder(place.binaryFolder, "SYS")) {
        return {place.binaryFolder, place.user, false};
    }
    if (holdsFolder(place.installedData, "SYS")) {
        return {place.installedData, place.user, true};
    }
    return {here, place.user, false};
}

fs::path userFolderFrom(const char* xdgDataHome, const char* home)
{
    // An empty path is not absolute, so an empty value falls through to home just as a relative
    // one does.
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "tumbix";
    }
    if (home != nullptr && *home != '\0') {
        return fs::path(home) / ".local/share/tumbix";
    }
    return {};
}

void usePlayerFolders(Game& game, const GameFolders& folders)
{
    SettingsStore& store = game.settingsStore;
    if (folders.user.empty()) {
        return;
    }
    if (!folders.installed) {
        store.refuge = folders.user / kSettingsFile;
        return;
    }
    store.file = folders.user / kSettingsFile;
    store.makeFolders = true;
    game.playerStageFolder = folders.user / kStageFolder;
}

fs::path openDialogFolder(const GameFolders& folders)
{
    if (!folders.installed || folders.user.empty()) {
        return folders.data;
    }
    const fs::path stages = folders.user / kStageFolder;
    std::error_code error;
    fs::create_directories(stages, error);
    // If the folder cannot be made, the dialog starts in the data folder.
    return error ? folders.data : stages;
}
