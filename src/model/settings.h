#pragma once

#include <filesystem>

// What the game keeps between runs in its settings file.
struct Settings {
    int volume = 8;      // effect volume on the mixer's 0..128 scale
    int soundOff = 0;    // any value but 0 mutes the effects
    int savedStage = 1;  // the last stage of the list that was entered, from 1

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Where a run keeps its settings, and what it knows the file to hold.
struct SettingsStore {
    std::filesystem::path file;    // the SYS/sys that is read and written
    bool makeFolders = false;      // the file's folder is made on the first write (the per-user folder)
    std::filesystem::path refuge;  // the per-user SYS/sys, for a game folder that cannot be written; empty: none
    Settings stored;               // what the file holds, or was last meant to hold
    bool problemTold = false;      // a write that fails is told once a run
    int noticeTicks = 0;           // and shown in the window while these last

    friend bool operator==(const SettingsStore&, const SettingsStore&) = default;
};
