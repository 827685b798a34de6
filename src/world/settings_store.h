#pragma once

#include <optional>
#include <string>

#include "model/settings.h"

struct Game;

// Reads the settings from the store's file. A game folder that cannot be
// written keeps its settings in the per-user refuge from then on (read from
// there once the refuge has them, from the game folder until then), and says
// so once.
void openSettings(Game& game);

// How long the window shows that the settings cannot be saved: six seconds.
inline constexpr int kSaveNoticeTicks = 600;

// Writes the settings to the store's file. A failure is told once a run, on
// the standard error and in the window, and the game goes on.
void storeSettings(Game& game);

// Once per tick: counts down the failed write's time in the window.
void advanceSaveNotice(Game& game);

// Makes the folder the store's files live in, where the store makes its own
// (the per-user folder); why it could not, naming the folder.
std::optional<std::string> makeStoreFolder(const SettingsStore& store);

// storeSettings, when the settings differ from what the file holds.
void storeChangedSettings(Game& game);
