#pragma once

#include <string>

struct Game;

// Appends the stage files (".dat", files only) under the folder named by
// prefix (relative to the game folder, or absolute) to stageList: depth
// first, each folder's entries in ascending byte order of their names, so
// that stage numbers stay the same from run to run. Returns count plus the number found.
// A folder that cannot be listed finds nothing; one whose listing breaks off
// keeps what it found so far and reports the error.
int enumerateStages(Game& game, int count, const std::string& prefix);

// The stage files under the folder named by prefix, into a fresh stageList,
// as enumerateStages finds them; the last search is reused while none of the
// folders it listed has changed since.
int searchStageFolder(Game& game, const std::string& prefix);
