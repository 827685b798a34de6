#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct Game;

// The records file, beside the settings file wherever the settings are kept.
std::filesystem::path recordsFile(const Game& game);

// Reads the records once the settings are open. A file that cannot be read
// holds no records; lines that are not records are left out, the game says
// so once, and the next save leaves them out of the file.
void openRecords(Game& game);

// Writes the records when they differ from what the file holds. A failure is
// told once a run, and the game goes on.
void storeChangedRecords(Game& game);

// The stage the records know the one in play by: its path in the stage
// list; none for a stage opened from a file.
std::optional<std::string> recordedStage(const Game& game);

// The fewest moves the stage in play was solved in, if it was.
std::optional<int> stageBest(const Game& game);

// The ball has reached the goal: a stage of the list is marked solved, with
// the moves as its best when they are fewer, and saved.
void recordGoal(Game& game);
