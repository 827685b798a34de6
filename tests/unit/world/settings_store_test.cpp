#include "world/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/input.h"
#include "headless/headless_tick.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

namespace fs = std::filesystem;

struct Store {
    Scenario s;
    // Refers into s, so s has to be declared first to be constructed first.
    Game& game = s.game;

    fs::path gameFile() const { return s.folder.path() / "SYS/sys"; }
    std::vector<int> onDisk() const { return fileBytes(gameFile()); }
    // Writes all files before initGame, which reads them. The stages are 3, 4 and 5 wide, so the
    // width of the loaded grid tells which file it came from.
    void startWith(const std::vector<int>& bytes)
    {
        s.folder.write("SYS/sys", bytes);
        s.folder.write("SYS/tit", stageOfWidth(3));
        s.folder.write("STAGE/1.dat", stageOfWidth(4));
        s.folder.write("STAGE/2.dat", stageOfWidth(5));
        initGame(game);
    }
};

// Progress must survive a kill, which runs no exit code: each change is on
// the disk by the end of the tick that made it.
TEST(SettingsStore, EachChangeIsSavedByTheNextTick)
{
    struct Change {
        const char* name;
        void (*make)(Game&);
        std::vector<int> saved;
    };
    // All cases start from 20, 0, 2. The menu moves the volume by 5, to 25 or 15, its third entry
    // sets the sound-off byte, and Enter takes the saved stage from 2 to 1.
    const Change changes[] = {
        {"stage entered", [](Game& g) { onKeyDown(g, kKeyEnter); }, {20, 0, 1}},
        {"louder", [](Game& g) { onSoundMenu(g, 1); }, {25, 0, 2}},
        {"softer", [](Game& g) { onSoundMenu(g, 2); }, {15, 0, 2}},
        {"sound off", [](Game& g) { onSoundMenu(g, 3); }, {20, 1, 2}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Store t;
        t.startWith({20, 0, 2});
        t.s.tick();
        // Shows that starting up and ticking leave the bytes as they were, so a difference after
        // the change can only come from the change.
        ASSERT_EQ(t.onDisk(), (std::vector<int>{20, 0, 2}));

        change.make(t.game);
        t.s.tick();

        EXPECT_EQ(t.onDisk(), change.saved);
        EXPECT_TRUE(t.s.platform.warnings.empty());
    }
}

TEST(SettingsStore, TicksWithoutAChangeLeaveTheFileAlone)
{
    Store t;
    t.startWith({20, 0, 2});
    // Changed behind the game's back: a tick that rewrote the file would undo this.
    t.s.folder.write("SYS/sys", std::vector<int>{1, 1, 1});

    t.s.tick(5);

    EXPECT_EQ(t.onDisk(), (std::vector<int>{1, 1, 1}));
}

TEST(SettingsStore, NothingIsSavedBeforeStartUpHasReadTheSettings)
{
    Store t;
    // With the folder in place, a missing file at the end cannot be put down to a save that was
    // tried and failed.
    fs::create_directories(t.s.folder.path() / "SYS");
    t.game.settings.volume = 99;

    t.s.tick();

    EXPECT_FALSE(fs::exists(t.gameFile()));
}

TEST(SettingsStore, AFailedSaveIsToldOnceAndPlayGoesOn)
{
    Store t;
    t.s.folder.write("STAGE/1.dat", stageOfWidth(4));
    initGame(t.game);  // no SYS folder: nothing can be saved

    // Two volume changes, a stage entry and the exit each give a reason to save, and all of them
    // fail; still only one warning may appear.
    onSoundMenu(t.game, 1);
    t.s.tick();
    onKeyDown(t.game, kKeyEnter);
    t.s.tick();
    onSoundMenu(t.game, 1);
    t.s.tick(3);
    onExit(t.game);

    ASSERT_EQ(t.s.platform.warnings.size(), 1u);
    EXPECT_EQ(t.s.platform.warnings[0], "cannot save the settings: " + (t.s.folder.path() / "SYS/sys.tmp").string() +
                                            ": No such file or directory; playing on without saving them");
    EXPECT_EQ(t.game.state, GameState::Stage);
    // The width of 4 belongs to STAGE/1.dat, so the stage was really loaded after the first failed
    // save.
    EXPECT_EQ(t.game.grid.dims.dimX, 4);
}

// The player who started the game from a desktop menu sees no standard
// error: the window says so too, for a while.
TEST(SettingsStore, AFailedSaveIsShownInTheWindowForAWhile)
{
    Store t;
    initGame(t.game);  // no SYS folder: nothing can be saved
    onSoundMenu(t.game, 1);
    t.s.tick();
    ASSERT_EQ(t.s.platform.warnings.size(), 1u);

    t.s.tick(kSaveNoticeTicks - 1);
    EXPECT_GT(t.game.settingsStore.noticeTicks, 0);
    onSoundMenu(t.game, 2);
    t.s.tick();
    EXPECT_EQ(t.game.settingsStore.noticeTicks, 0) << "a second failure is not shown again";
}

TEST(SettingsStore, AFolderInTheTemporarysPlaceIsKeptAndSavedPast)
{
    Store t;
    t.startWith({20, 0, 2});
    fs::create_directories(t.s.folder.path() / "SYS/sys.tmp");

    onSoundMenu(t.game, 1);
    t.s.tick();

    EXPECT_EQ(t.onDisk(), (std::vector<int>{25, 0, 2}));
    EXPECT_TRUE(fs::is_directory(t.s.folder.path() / "SYS/sys.tmp"));
    EXPECT_TRUE(t.s.platform.warnings.empty());
}

// The folder that could not be made is the failure, not the temporary that
// could then not be written in it.
TEST(SettingsStore, AFolderThatCannotBeMadeIsNamed)
{
    Store t;
    t.s.folder.write("blocker", std::vector<int>{1});
    const fs::path folder = t.s.folder.path() / "blocker/SYS";
    t.game.settingsStore.file = folder / "sys";
    t.game.settingsStore.makeFolders = true;
    t.s.folder.write("SYS/tit", stageOfWidth(3));
    initGame(t.game);

    onExit(t.game);

    ASSERT_EQ(t.s.platform.warnings.size(), 1u);
    EXPECT_EQ(t.s.platform.warnings[0], "cannot save the settings: cannot make the folder " + folder.string() +
                                            ": Not a directory; playing on without saving them");
}

TEST(SettingsStore, APerUserFolderIsMadeOnTheFirstSave)
{
    Store t;
    const fs::path own = t.s.folder.path() / "home/.local/share/tumbix/SYS/sys";
    t.game.settingsStore.file = own;
    // None of the folders above the file exist yet. Without this flag a missing folder makes the
    // save fail, as in the test without a SYS folder.
    t.game.settingsStore.makeFolders = true;
    t.s.folder.write("SYS/tit", stageOfWidth(3));
    initGame(t.game);

    onExit(t.game);

    // No settings file was there to read, so the defaults are saved, and by the exit alone, as no
    // tick has run.
    EXPECT_EQ(fileBytes(own), (std::vector<int>{8, 0, 1}));
}

// A read-only game folder keeps the settings in the per-user folder: read
// from the game folder until that has some, saved there from the start.
// Write permission needs a user other than root, so the game runs in a
// child process as nobody.
TEST(SettingsStore, AReadOnlyGameFolderKeepsTheSettingsInThePerUserFolder)
{
    TempFolder top;
    const fs::path game = top.path() / "game";
    const fs::path refuge = top.path() / "user/SYS/sys";
    fs::create_directories(game / "SYS");
    fs::create_directories(top.path() / "user");
    {
        std::ofstream(game / "SYS/sys", std::ios::binary) << std::string("\x14\x01\x02", 3);
    }
    ::chmod(top.path().c_str(), 0755);
    ::chmod((game / "SYS").c_str(), 0555);
    ::chmod(game.c_str(), 0555);
    ::chmod((top.path() / "user").c_str(), 0777);

    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) {
                std::exit(2);
            }
            for (int run = 0; run < 2; ++run) {
                HeadlessPlatform platform;
                Game g(platform, game);
                g.settingsStore.refuge = refuge;
                initGame(g);
                // The first run starts from the game folder's settings, the second from its own.
                if (g.settings.savedStage != 2 + run || platform.warnings.size() != 1) {
                    std::exit(3 + run);
                }
                g.settings.savedStage += 1;
                playHeadlessTick(g, platform);
                if (fileBytes(refuge) != std::vector<int>{20, 1, 3 + run}) {
                    std::exit(5 + run);
                }
            }
            std::exit(fileBytes(game / "SYS/sys") == std::vector<int>{20, 1, 2} ? 0 : 7);
        },
        testing::ExitedWithCode(0), "");
    ::chmod(game.c_str(), 0755);
    ::chmod((game / "SYS").c_str(), 0755);
}

TEST(SettingsStore, AWritableGameFolderIgnoresThePerUserFolder)
{
    Store t;
    const fs::path refuge = t.s.folder.path() / "user/SYS/sys";
    // Differs from the game folder's 20, 0, 2 in each byte, so reading from or saving to the wrong
    // file would show.
    t.s.folder.write("user/SYS/sys", std::vector<int>{99, 1, 9});
    t.game.settingsStore.refuge = refuge;
    // Comes after the refuge is set, because it starts the game.
    t.startWith({20, 0, 2});

    onSoundMenu(t.game, 1);
    t.s.tick();

    EXPECT_EQ(t.game.settings.savedStage, 2);
    EXPECT_EQ(t.onDisk(), (std::vector<int>{25, 0, 2}));
    EXPECT_EQ(fileBytes(refuge), (std::vector<int>{99, 1, 9}));
    EXPECT_TRUE(t.s.platform.warnings.empty());
}

}  // namespace
