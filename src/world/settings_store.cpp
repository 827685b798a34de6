#include "world/settings_store.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "model/game.h"
#include "world/settings_file.h"

namespace {

namespace fs = std::filesystem;

// Whether a file could be made in the settings file's folder, or, while that
// folder is missing, in the game folder above it.
bool canWriteBeside(const fs::path& file)
{
    std::error_code error;
    fs::path folder = file.parent_path();
    if (!fs::exists(folder, error)) {
        folder = folder.parent_path();
    }
    // A bare file name has an empty parent path, which stands for the current folder.
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

void moveToRefuge(Game& game)
{
    SettingsStore& store = game.settingsStore;
    const fs::path shipped = store.file;
    store.file = store.refuge;
    store.makeFolders = true;
    // With refuge empty, a later openSettings reads the chosen file directly instead of moving
    // again.
    store.refuge.clear();
    // A refuge without a readable file leaves game.settings untouched, so the shipped file can
    // still fill them.
    if (!readSettings(store.file, game.settings)) {
        readSettings(shipped, game.settings);
    }
    game.platform.warn(shipped.parent_path().string() + " cannot be written; the settings are kept in " +
                       store.file.string());
}

bool write(SettingsStore& store, const Settings& settings, std::string& problem)
{
    if (std::optional<std::string> failed = makeStoreFolder(store)) {
        problem = *failed;
        return false;
    }
    return writeSettings(store.file, settings, &problem);
}

}  // namespace

std::optional<std::string> makeStoreFolder(const SettingsStore& store)
{
    if (!store.makeFolders) {
        return std::nullopt;
    }
    // The folder that cannot be made is the failure to tell, not the missing
    // temporary that follows from it.
    std::error_code error;
    const fs::path folder = store.file.parent_path();
    fs::create_directories(folder, error);
    if (error) {
        return "cannot make the folder " + folder.string() + ": " + error.message();
    }
    return std::nullopt;
}

void openSettings(Game& game)
{
    SettingsStore& store = game.settingsStore;
    if (!store.refuge.empty() && !canWriteBeside(store.file)) {
        moveToRefuge(game);
    } else {
        readSettings(store.file, game.settings);
    }
    store.stored = game.settings;
    game.settingsRead = true;
}

void storeSettings(Game& game)
{
    SettingsStore& store = game.settingsStore;
    std::string problem;
    const bool written = write(store, game.settings, problem);
    // A failed write is tried again at the next change, not at every tick.
    store.stored = game.settings;
    if (!written && !store.problemTold) {
        store.problemTold = true;
        store.noticeTicks = kSaveNoticeTicks;
        game.platform.warn("cannot save the settings: " + problem + "; playing on without saving them");
    }
}

void advanceSaveNotice(Game& game)
{
    if (game.settingsStore.noticeTicks > 0) {
        --game.settingsStore.noticeTicks;
    }
}

void storeChangedSettings(Game& game)
{
    if (game.settings != game.settingsStore.stored) {
        storeSettings(game);
    }
}
