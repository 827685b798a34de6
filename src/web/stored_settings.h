#pragma once

#include <filesystem>
#include <optional>

#include "model/settings.h"

// A page never exits, so the settings file lives in the browser's storage:
// it is put into the game folder before the game reads it, and stored again
// whenever the settings change.
class StoredSettings {
public:
    explicit StoredSettings(std::filesystem::path file) : file_(std::move(file)) {}

    // Lays the stored settings out as the settings file, if good ones are stored.
    void restore();

    void storeIfChanged(const Settings& settings);

private:
    std::filesystem::path file_;
    std::optional<Settings> stored_;
};
