#pragma once

#include <filesystem>

struct Game;

// The folders one run of the game reads and writes.
//
// A game folder keeps everything, as a build's game folder or an unpacked
// copy does: the shipped files, SYS/sys and the stages. An installed game
// reads the shipped files from its shared data folder and keeps what the
// player writes (SYS/sys, stages of their own in STAGE/) in the per-user
// folder.
struct GameFolders {
    std::filesystem::path data;  // SYS/tit, SYS/tha, SE/, STAGE/
    std::filesystem::path user;  // the per-user folder
    bool installed = false;      // false: data is a game folder
};

// What a run is started with: where it runs and where its binary lies.
struct RunPlace {
    std::filesystem::path workingFolder;
    std::filesystem::path binaryFolder;
    std::filesystem::path installedData;  // the shared data folder of an installed binary
    std::filesystem::path user;
};

// The rule, first match wins:
// 1. the working folder, when it holds SYS/ or STAGE/ (and is not the
//    per-user folder): a game folder, as scripts/play and the tests run;
// 2. the binary's folder, when it holds SYS/: a game folder started from
//    elsewhere;
// 3. the installed data folder, when it holds SYS/: an installed game;
// 4. otherwise the working folder, as a game folder that lacks its files.
GameFolders locateGameFolders(const RunPlace& place);

// $XDG_DATA_HOME/tumbix, or HOME/.local/share/tumbix when that is unset,
// empty or not an absolute path. Empty when neither is known.
std::filesystem::path userFolderFrom(const char* xdgDataHome, const char* home);

// Where the player's files go. A game folder keeps SYS/sys itself, with the
// per-user folder as its refuge should it not be writable; an installed
// game keeps SYS/sys in the per-user folder and searches its STAGE/ after
// the shipped one.
void usePlayerFolders(Game& game, const GameFolders& folders);

// Where File/Open starts: the game folder, or the per-user STAGE/ (made if
// missing) of an installed game.
std::filesystem::path openDialogFolder(const GameFolders& folders);
