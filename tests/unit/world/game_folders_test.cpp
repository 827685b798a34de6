/*
 * Checks where the game finds its data and where it keeps what belongs to the player. The first
 * tests feed made-up places and environment values to the functions that choose the folders; the
 * later ones run a whole installed game whose shipped files and player files lie in separate
 * folders. The same temporary tree serves as both, so a file written on the wrong side can be
 * seen. The last test covers the folder in which the open dialog starts.
 */
#include "world/game_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/input.h"
#include "headless/headless_platform.h"
#include "headless/headless_tick.h"
#include "model/game.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "unit/app/game_files.h"
#include "world/game_flow.h"

namespace {

namespace fs = std::filesystem;

// Four places under one folder: where the game is started, the binary's
// folder, the installed data beside it, and the per-user folder.
struct Places {
    // Must come before place, whose paths are built from it.
    TempFolder top;
    RunPlace place{top.path() / "here", top.path() / "bin", top.path() / "share/tumbix", top.path() / "user"};

    void make(const fs::path& folder) const { fs::create_directories(folder); }
};

// One arrangement of folders and the choice it must lead to. The working folder, the binary's
// folder and the per-user folder are made for each case, so their mere existence decides nothing.
struct LocateCase {
    const char* name;
    std::vector<std::string> folders;  // made below the top folder
    const char* data;                  // the data folder chosen, below the top folder
    bool installed;
};

class LocateGameFolders : public testing::TestWithParam<LocateCase> {};

// The order is the working folder, the binary's folder, then the installed data. SYS or STAGE
// alone is enough in the working folder, and only the last choice sets installed.
TEST_P(LocateGameFolders, TakesTheFirstPlaceThatHoldsTheGame)
{
    Places p;
    for (const std::string& folder : {std::string("here"), std::string("bin"), std::string("user")}) {
        p.make(p.top.path() / folder);
    }
    for (const std::string& folder : GetParam().folders) {
        p.make(p.top.path() / folder);
    }

    const GameFolders found = locateGameFolders(p.place);

    EXPECT_EQ(found.data, p.top.path() / GetParam().data);
    // The per-user folder is passed through unchanged whichever data folder wins.
    EXPECT_EQ(found.user, p.place.user);
    EXPECT_EQ(found.installed, GetParam().installed);
}

// The first row has SYS in all three candidates and so fixes their order. The last has only SE in
// the installed place, which does not count as a game, so the working folder is taken.
INSTANTIATE_TEST_SUITE_P(
    Places, LocateGameFolders,
    testing::Values(LocateCase{"WorkingFolderWithSys", {"here/SYS", "bin/SYS", "share/tumbix/SYS"}, "here", false},
                    LocateCase{"WorkingFolderWithOnlyStages", {"here/STAGE", "share/tumbix/SYS"}, "here", false},
                    LocateCase{"BinaryFolder", {"bin/SYS", "share/tumbix/SYS"}, "bin", false},
                    LocateCase{"Installed", {"share/tumbix/SYS"}, "share/tumbix", true},
                    // The per-user folder holds SYS/ and STAGE/ too, but no game.
                    LocateCase{"InstalledFromThePerUserFolder",
                               {"user/SYS", "user/STAGE", "share/tumbix/SYS"},
                               "share/tumbix",
                               true},
                    LocateCase{"NowhereFallsBackToTheWorkingFolder", {"share/tumbix/SE"}, "here", false}),
    caseName);

// Only real folders count. A regular file called SYS in the working folder is passed over and the
// search goes on to the installed data.
TEST(LocateGameFolders, AFileNamedLikeAFolderDoesNotCount)
{
    Places p;
    p.make(p.place.workingFolder);
    p.top.write("here/SYS", std::string("not a folder"));
    p.make(p.place.installedData / "SYS");

    EXPECT_TRUE(locateGameFolders(p.place).installed);
}

TEST(UserFolderFrom, PrefersAnAbsoluteXdgDataHome)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    // A null, empty or relative first value falls back to .local/share below the home folder.
    // Without a usable home either, the result is an empty path.
    for (const Case c :
         {Case{"/data", "/home/p", "/data/tumbix"}, Case{nullptr, "/home/p", "/home/p/.local/share/tumbix"},
          Case{"", "/home/p", "/home/p/.local/share/tumbix"}, Case{"relative", "/home/p", "/home/p/.local/share/tumbix"},
          Case{nullptr, nullptr, ""}, Case{nullptr, "", ""}}) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(userFolderFrom(c.xdg, c.home), fs::path(c.folder));
    }
}

// An installed game: the shipped files in share/, the player's in user/.
struct Installed {
    TempFolder folder;
    HeadlessPlatform platform;
    // The members build on each other in this order: user needs folder, folders needs user, and
    // game needs platform and folders. Moving one would use another before it is set up.
    fs::path user = folder.path() / "user";
    GameFolders folders{folder.path() / "share", user, true};
    Game game{platform, folders.data};

    Installed()
    {
        folder.write("share/SYS/tit", stageOfWidth(3));
        folder.write("share/SYS/tha", stageOfWidth(8));
        folder.write("share/STAGE/1.dat", stageOfWidth(4));
        folder.write("share/STAGE/2.dat", stageOfWidth(5));
        // Tells the game about the separate player folder, and has to run before a test calls
        // initGame. The user folder itself is not made here, so a test that finds it knows the
        // game made it.
        usePlayerFolders(game, folders);
    }
};

TEST(InstalledGame, KeepsTheSettingsInThePerUserFolderAndLeavesTheDataAlone)
{
    Installed t;
    initGame(t.game);
    onKeyDown(t.game, kKeyEnter);
    playHeadlessTick(t.game, t.platform);
    onExit(t.game);

    // The default volume 8, sound on and stage 1, in a folder that did not exist before the run.
    EXPECT_EQ(fileBytes(t.user / "SYS/sys"), (std::vector<int>{8, 0, 1}));
    EXPECT_FALSE(fs::exists(t.folder.path() / "share/SYS/sys"));
    EXPECT_TRUE(t.platform.warnings.empty());
}

TEST(InstalledGame, ThePlayersOwnStagesComeAfterTheShippedOnes)
{
    Installed t;
    // By name 0.dat would sort before the shipped 1.dat. It still has to come third, because the
    // two folders are listed one after the other and not merged.
    t.folder.write("user/STAGE/0.dat", stageOfWidth(6));
    t.folder.write("user/STAGE/more/9.dat", stageOfWidth(7));
    initGame(t.game);

    std::vector<int> widths;
    for (int stage = 1; stage <= 4; ++stage) {
        t.game.currentStage = stage;
        loadCurrentStage(t.game);
        widths.push_back(t.game.grid.dims.dimX);
    }

    EXPECT_EQ(widths, (std::vector<int>{4, 5, 6, 7}));
    // A stage of the player's is listed with its full path, since it does not lie below the data
    // folder.
    EXPECT_EQ(t.game.stageList.back(), (t.user / "STAGE/more/9.dat").string());
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(InstalledGame, WithoutAPerUserStageFolderPlaysTheShippedOnes)
{
    Installed t;
    initGame(t.game);
    // One past the two shipped stages: the missing user/STAGE adds no stage and causes no message.
    t.game.currentStage = 3;

    loadCurrentStage(t.game);

    EXPECT_EQ(t.game.state, GameState::Ending);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(OpenDialogFolder, StartsInThePerUserStagesOfAnInstalledGame)
{
    TempFolder top;
    const GameFolders installed{top.path() / "share", top.path() / "user", true};
    const GameFolders gameFolder{top.path() / "game", top.path() / "user", false};

    // The game that is not installed has to be asked first: its call must make no folder, and the
    // installed one below makes user/STAGE, after which that could no longer be checked.
    EXPECT_EQ(openDialogFolder(gameFolder), gameFolder.data);
    EXPECT_FALSE(fs::exists(top.path() / "user"));
    EXPECT_EQ(openDialogFolder(installed), top.path() / "user/STAGE");
    EXPECT_TRUE(fs::is_directory(top.path() / "user/STAGE"));
}

}  // namespace
