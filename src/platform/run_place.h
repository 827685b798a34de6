#pragma once

#include "world/game_folders.h"

// Where this process runs: its working folder, its binary's folder (from
// /proc/self/exe, so that any install prefix works), the shared data folder
// that lies beside that binary once installed, and the per-user folder.
RunPlace thisRunPlace();
