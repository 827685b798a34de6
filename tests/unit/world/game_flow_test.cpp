/*
 * Checks how the game moves between the title, the ending, the listed stages and a stage picked
 * from a file, and what each move leaves behind in the game's state. A test writes small stage
 * files into a scenario's folder, calls a loader directly, then reads the state, the timer, the
 * saved stage number and what the headless platform recorded. Files are told apart by grid width,
 * so the files within one test need different widths. Failed loads are checked against one known
 * stage that must stay as it was.
 */
#include "world/game_flow.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Expected when the title, the ending or a file picked in the dialog cannot be loaded; a stage
// from the list has the other text.
constexpr const char* kCannotOpenFile = "ファイルを開けませんでした。";
constexpr const char* kCannotOpenStageFile = "ステージファイルを開けませんでした。";

// One layer one cell deep and `width` cells wide, the goal at its far end:
// the grid's dimX tells which file was loaded.
std::vector<int> stageOfWidth(int width)
{
    // Nine header bytes: three dimensions, the start cell, the goal cell. Width 4 gives 4 1 1, 0 0
    // 0, 3 0 0, so the goal is in the last cell; with width 1 the start and the goal share cell 0.
    std::vector<int> bytes{width, 1, 1, 0, 0, 0, width - 1, 0, 0};
    // One zero per cell, which means no blocks. Width 4 ends up as 9 + 4 = 13 bytes.
    bytes.resize(static_cast<size_t>(9 + width), 0);
    return bytes;
}

void makePipe(const fs::path& path)
{
    // mkfifo does not make missing parent folders, and SYS/ need not exist yet when the pipe is
    // wanted.
    fs::create_directories(path.parent_path());
    // A fatal assertion needs a function that returns void, and it leaves only this helper: the
    // calling test carries on after a failure here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

// The stage in play before a load: 3x1x1, blocks in cells 0 and 1, the goal in 2.
const std::vector<int> kStageInPlay{3, 1, 1, 0, 0, 0, 2, 0, 0, 1, 1, 0};

// The scenario with short names for its game and platform, plus the helpers shared by the tests. A
// fresh one per case keeps messages, sounds and files of one case out of the next.
struct Flow {
    Scenario s;
    // Both references point into s, so s has to stay declared above them.
    Game& game = s.game;
    HeadlessPlatform& platform = s.platform;

    void writeStage(const std::string& relative, int width) { s.folder.write(relative, stageOfWidth(width)); }
    // Widths 7 and 8 are used by no stage in the tests that call this, so a screen loaded in place
    // of a stage shows up at once.
    void writeScreens()
    {
        writeStage("SYS/tit", 7);
        writeStage("SYS/tha", 8);
    }
    int loadedWidth() const { return game.grid.dims.dimX; }

    // Proves that a failed or cancelled load changed neither the dimensions nor the cells of
    // kStageInPlay. The goal is looked for as the ghost flag of cell 2, the blocks as occupied in
    // cells 0 and 1.
    void expectStageInPlayUntouched()
    {
        EXPECT_EQ(loadedWidth(), 3);
        EXPECT_EQ(game.grid.cells[0].occupied, 1);
        EXPECT_EQ(game.grid.cells[1].occupied, 1);
        EXPECT_EQ(game.grid.cells[2].ghost, 1);
        // The stage types are stored apart from the occupied flags, so a loader could spoil one
        // and keep the other; a block cell and the goal cell are sampled.
        EXPECT_EQ(game.grid.stageTypes[0], 1);
        EXPECT_EQ(game.grid.stageTypes[2], 0);
    }
    void expectOnlyMessage(const char* text)
    {
        // The count is fatal because the lines below index the first message, which must exist. It
        // also catches a second message for the same failure.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].caption, "");
        EXPECT_EQ(platform.messages[0].text, text);
    }
};

TEST(GameFlow, TheTitleLoadsItsStageAndPlaysGoal)
{
    Flow f;
    f.writeScreens();
    f.s.loadStage(kStageInPlay);
    // Any value but 0 will do: it lets the check below tell a reset timer from one that was never
    // touched.
    f.game.goalTimer = 40;

    loadTitle(f.game);

    EXPECT_EQ(f.game.state, GameState::Title);
    EXPECT_EQ(f.loadedWidth(), 7);
    EXPECT_EQ(f.game.goalTimer, 0);
    // Comparing the whole list proves that the sound was played once and that no other sound came
    // with it.
    EXPECT_EQ(f.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Goal});
    EXPECT_TRUE(f.platform.messages.empty());
}

// The same function is called twice and endingCounter tells the calls apart: the first loads the
// ending and sets it to 1, the second sees that, resets it to 0 and goes on to the title.
TEST(GameFlow, TheEndingShowsOnceThenGivesWayToTheTitle)
{
    Flow f;
    f.writeScreens();
    f.s.loadStage(kStageInPlay);
    f.game.goalTimer = 40;

    showEnding(f.game);
    EXPECT_EQ(f.game.state, GameState::Ending);
    EXPECT_EQ(f.game.endingCounter, 1);
    EXPECT_EQ(f.loadedWidth(), 8);
    EXPECT_EQ(f.game.goalTimer, 0);
    // The ending itself is silent, so the one Goal sound found after the second call must come
    // from the title.
    EXPECT_TRUE(f.platform.playedSounds.empty());

    showEnding(f.game);
    EXPECT_EQ(f.game.state, GameState::Title);
    EXPECT_EQ(f.game.endingCounter, 0);
    EXPECT_EQ(f.loadedWidth(), 7);
    EXPECT_EQ(f.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Goal});
}

// The counter has to advance even though SYS/tha cannot be loaded. Otherwise a second call would
// try the ending again and the player would never get back to the title.
TEST(GameFlow, AMissingEndingStillWaitsForTheTitle)
{
    Flow f;
    f.writeStage("SYS/tit", 7);
    f.s.loadStage(kStageInPlay);

    showEnding(f.game);
    // Checked before the second call, so the message is known to come from the missing ending.
    f.expectOnlyMessage(kCannotOpenFile);
    EXPECT_EQ(f.game.state, GameState::Ending);
    EXPECT_EQ(f.game.endingCounter, 1);
    f.expectStageInPlayUntouched();

    showEnding(f.game);
    EXPECT_EQ(f.game.state, GameState::Title);
    EXPECT_EQ(f.loadedWidth(), 7);
}

// Follows a whole run: three listed stages, the ending, the title, then the continue entry. Each
// listed stage is as wide as its number, so the loaded width shows the order directly.
TEST(GameFlow, PlaysTheListInOrderThenTheEndingThenTheTitle)
{
    Flow f;
    f.writeScreens();
    f.writeStage("STAGE/a.dat", 1);
    f.writeStage("STAGE/b.dat", 2);
    f.writeStage("STAGE/m/x.dat", 3);
    // The upper-case extension keeps this file out of the list. If it counted, number 4 would
    // still be a stage and the ending expected below would not come.
    f.writeStage("STAGE/c.DAT", 4);

    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        f.game.currentStage = stage;
        f.game.goalTimer = 150;
        loadCurrentStage(f.game);
        EXPECT_EQ(f.game.state, GameState::Stage);
        EXPECT_EQ(f.loadedWidth(), stage);
        EXPECT_EQ(f.game.settings.savedStage, stage);
        EXPECT_EQ(f.game.goalTimer, 0);
    }

    // Number 4 is one past the three stages. That shows the ending and puts currentStage back to
    // 1, while savedStage stays at 3, the last stage really played.
    f.game.currentStage = 4;
    loadCurrentStage(f.game);
    EXPECT_EQ(f.game.state, GameState::Ending);
    EXPECT_EQ(f.loadedWidth(), 8);
    EXPECT_EQ(f.game.currentStage, 1);
    EXPECT_EQ(f.game.settings.savedStage, 3);

    showEnding(f.game);
    EXPECT_EQ(f.game.state, GameState::Title);

    // The title's continue entry replays the last stage.
    f.game.currentStage = f.game.settings.savedStage;
    // With savedStage 3 the load gives m/x.dat again, 3 cells wide, so passing through the ending
    // and the title has not cost the player the progress.
    loadCurrentStage(f.game);
    EXPECT_EQ(f.game.state, GameState::Stage);
    EXPECT_EQ(f.loadedWidth(), 3);
    EXPECT_TRUE(f.platform.messages.empty());
}

// A missing STAGE folder and an empty one have to behave alike: both make a list of no stages,
// which is no error and brings no message.
TEST(GameFlow, WithoutStagesTheEndingComesAtOnce)
{
    for (const bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists ? "empty STAGE" : "no STAGE");
        Flow f;
        f.writeScreens();
        if (folderExists) {
            fs::create_directories(f.s.folder.path() / "STAGE");
        }
        // A saved number from an earlier, longer list survives: only a stage taken from the list
        // changes savedStage, so 5 is still there afterwards.
        f.game.settings.savedStage = 5;
        f.game.currentStage = 5;

        loadCurrentStage(f.game);

        EXPECT_EQ(f.game.state, GameState::Ending);
        EXPECT_EQ(f.game.endingCounter, 1);
        EXPECT_EQ(f.game.currentStage, 1);
        EXPECT_EQ(f.game.settings.savedStage, 5);
        EXPECT_TRUE(f.platform.messages.empty());
    }
}

// Zero and negative numbers are raised to 1 before the list is indexed, and the raised number is
// what gets stored in currentStage and savedStage.
TEST(GameFlow, AStageNumberBelowOneCountsAsTheFirst)
{
    for (const int number : {0, -3}) {
        SCOPED_TRACE(number);
        Flow f;
        f.writeStage("STAGE/a.dat", 1);
        f.writeStage("STAGE/b.dat", 2);
        f.game.currentStage = number;

        loadCurrentStage(f.game);

        EXPECT_EQ(f.game.state, GameState::Stage);
        EXPECT_EQ(f.loadedWidth(), 1);
        EXPECT_EQ(f.game.currentStage, 1);
        EXPECT_EQ(f.game.settings.savedStage, 1);
    }
}

// Raising 0 to 1 must not skip the end-of-list check: with no stages, 1 is already past the end.
TEST(GameFlow, AStageNumberBelowOneWithoutStagesLeadsToTheEnding)
{
    Flow f;
    f.writeScreens();
    f.game.currentStage = 0;

    loadCurrentStage(f.game);

    EXPECT_EQ(f.game.state, GameState::Ending);
    EXPECT_EQ(f.game.currentStage, 1);
}

// An opened stage is kept in memory, so later loads and restarts do not go back to the disk. In
// this mode the stage list and the saved number are left alone.
TEST(GameFlow, AnOpenedStageIsReplayedWithoutItsFile)
{
    Flow f;
    f.writeScreens();
    f.writeStage("STAGE/a.dat", 1);
    f.writeStage("mine/o.dat", 5);
    f.game.settings.savedStage = 2;
    // The platform hands queued answers to the file dialog. This one is relative and is found
    // below the scenario's folder.
    f.platform.dialogAnswers.push_back("mine/o.dat");

    openStageFile(f.game);
    EXPECT_EQ(f.game.state, GameState::OpenedStage);
    EXPECT_TRUE(f.game.openedFileMode);
    EXPECT_EQ(f.loadedWidth(), 5);
    EXPECT_EQ(f.platform.redisplayRequests, 1);
    EXPECT_TRUE(f.platform.messages.empty());

    // With the file gone, a reload that read the disk again would fail, so the width of 5 below
    // can only come from the kept copy.
    fs::remove(f.s.folder.path() / "mine/o.dat");
    // The block, the ball and the timer are disturbed on purpose: the reload has to rebuild the
    // grid and put the ball back at the start cell 0 0 0, not merely keep the current state.
    f.game.grid.cells[0].occupied = 1;
    f.game.ball.position = {3.0f, 1.0f, 9.0f};
    f.game.goalTimer = 150;
    f.game.currentStage = 9;  // goals still count up in this mode

    loadCurrentStage(f.game);
    EXPECT_EQ(f.game.state, GameState::OpenedStage);
    EXPECT_EQ(f.loadedWidth(), 5);
    EXPECT_EQ(f.game.grid.cells[0].occupied, 0);
    EXPECT_EQ(f.game.ball.position, (Vec3f{0, 0, 0}));
    EXPECT_EQ(f.game.goalTimer, 0);

    restartStage(f.game);
    EXPECT_EQ(f.game.state, GameState::OpenedStage);
    EXPECT_EQ(f.loadedWidth(), 5);
    EXPECT_EQ(f.game.settings.savedStage, 2);
    // An empty list shows that STAGE/ was not even searched, although it holds a.dat.
    EXPECT_TRUE(f.game.stageList.empty());
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(GameFlow, OpensAnAbsolutePathAsItIs)
{
    Flow f;
    // A folder outside the scenario's own, so the file is found only if the absolute path is not
    // looked up below the game's folder.
    TempFolder elsewhere;
    elsewhere.write("far.dat", stageOfWidth(6));
    f.platform.dialogAnswers.push_back((elsewhere.path() / "far.dat").string());

    openStageFile(f.game);

    EXPECT_EQ(f.game.state, GameState::OpenedStage);
    EXPECT_EQ(f.loadedWidth(), 6);
}

// No answer is queued, which the headless dialog reports as a cancel. The window is still
// redisplayed once, but the stage, the state and the mode stay.
TEST(GameFlow, ACancelledDialogOnlyRedisplays)
{
    Flow f;
    f.s.loadStage(kStageInPlay);

    openStageFile(f.game);

    EXPECT_EQ(f.platform.redisplayRequests, 1);
    EXPECT_EQ(f.game.state, GameState::Stage);
    EXPECT_FALSE(f.game.openedFileMode);
    EXPECT_TRUE(f.platform.messages.empty());
    f.expectStageInPlayUntouched();
}

// The new grid has one cell where the old had three. Cells 1 and 2 lie outside it but still exist
// in storage, so they have to be cleared and not only hidden by smaller dimensions.
TEST(GameFlow, AStageReplacesALargerOneCompletely)
{
    struct Case {
        const char* name;
        void (*load)(Flow&);
    };
    const Case cases[] = {
        {"from the list", [](Flow& f) { loadCurrentStage(f.game); }},
        {"opened",
         [](Flow& f) {
             f.platform.dialogAnswers.push_back("STAGE/a.dat");
             openStageFile(f.game);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        f.writeStage("STAGE/a.dat", 1);
        f.s.loadStage(kStageInPlay);

        c.load(f);

        EXPECT_EQ(f.loadedWidth(), 1);
        EXPECT_EQ(f.game.grid.cells[1].occupied, 0) << "the old stage's block is left behind";
        EXPECT_EQ(f.game.grid.cells[2].ghost, 0) << "the old goal is left behind";
    }
}

// A restart is used here to leave the title, so it must load the current listed stage and drop
// leftover input and motion.
TEST(GameFlow, ARestartFromTheTitleStartsTheStageSilentlyAndStill)
{
    Flow f;
    f.writeScreens();
    f.writeStage("STAGE/a.dat", 1);
    f.writeStage("STAGE/b.dat", 2);
    loadTitle(f.game);
    // loadTitle has just played its own sound; clearing the record leaves only what the restart
    // plays.
    f.platform.playedSounds.clear();
    // Each of these is set to something other than its rest value, as if a move and a jump were
    // under way, so that a forgotten reset shows.
    f.game.moving = 1;
    f.game.keyReleased = 1;
    f.game.moveDir = kMoveMinusX;
    f.game.jumpState = 2;
    f.game.ball.velocity = {0.1f, 0.2f, 0.3f};
    f.game.candidateBall.velocity = {0.1f, 0.2f, 0.3f};

    restartStage(f.game);

    EXPECT_EQ(f.game.state, GameState::Stage);
    EXPECT_EQ(f.loadedWidth(), 1);
    EXPECT_TRUE(f.platform.playedSounds.empty());
    EXPECT_EQ(f.game.moving, 0);
    EXPECT_EQ(f.game.keyReleased, 0);
    EXPECT_EQ(f.game.moveDir, kMoveNone);
    EXPECT_EQ(f.game.jumpState, 0);
    EXPECT_EQ(f.game.ball.velocity, (Vec3f{0, 0, 0}));
    EXPECT_EQ(f.game.candidateBall.velocity, (Vec3f{0, 0, 0}));
}

// The list is replaced at each load, not added to: four restarts over three files still give 3
// entries, not 12.
TEST(GameFlow, RestartsKeepTheListToOneSearch)
{
    Flow f;
    f.writeStage("STAGE/a.dat", 1);
    f.writeStage("STAGE/b.dat", 2);
    f.writeStage("STAGE/m/x.dat", 3);

    for (int i = 0; i < 4; ++i) {
        restartStage(f.game);
    }

    EXPECT_EQ(f.game.stageList, (std::vector<std::string>{"STAGE/a.dat", "STAGE/b.dat", "STAGE/m/x.dat"}));
}

// The folder is searched again at each load. The new b.dat sorts between a.dat and c.dat, so
// number 2 now means b.dat and c.dat moves on to 3.
TEST(GameFlow, AStageAddedWhileRunningJoinsTheNextLoad)
{
    Flow f;
    f.writeStage("STAGE/a.dat", 1);
    f.writeStage("STAGE/c.dat", 3);
    loadCurrentStage(f.game);

    f.writeStage("STAGE/b.dat", 2);
    f.game.currentStage = 2;
    loadCurrentStage(f.game);

    EXPECT_EQ(f.loadedWidth(), 2);
    EXPECT_EQ(f.game.stageList.size(), 3u);
}

// The limit applies to the path below the game's folder: 1023 characters load, while 1024 give the
// list's message and leave the stage in play.
TEST(GameFlow, StagePathsUpTo1023CharactersOpen)
{
    // STAGE, four folders of 200 characters, then a name: 810 + name length.
    std::string folders = "STAGE";
    for (int i = 0; i < 4; ++i) {
        folders += "/" + std::string(200, static_cast<char>('d' + i));
    }
    for (const size_t length : {1023u, 1024u}) {
        SCOPED_TRACE(length);
        Flow f;
        // The 5 taken off stands for the slash and the extension. The folders take 5 + 4 * 201 =
        // 809, so length 1023 leaves 209 letters: 809 + 1 + 209 + 4 = 1023.
        const std::string path = folders + "/" + std::string(length - folders.size() - 5, 's') + ".dat";
        ASSERT_EQ(path.size(), length);
        f.writeStage(path, 1);
        f.s.loadStage(kStageInPlay);

        loadCurrentStage(f.game);

        if (length == 1023u) {
            EXPECT_EQ(f.loadedWidth(), 1);
            EXPECT_TRUE(f.platform.messages.empty());
        } else {
            f.expectOnlyMessage(kCannotOpenStageFile);
            f.expectStageInPlayUntouched();
        }
    }
}

// Every loader handles a file it cannot open and a file whose header cannot
// be built alike: its message, and the stage in play left as it was.
TEST(GameFlow, AFileThatCannotBeLoadedLeavesTheStageInPlay)
{
    // One row per way of loading. The state, the saved number and the redisplays differ after a
    // failure because each loader does part of its work whether or not the file loads.
    struct Loader {
        const char* name;
        const char* file;
        void (*load)(Flow&);
        const char* message;
        GameState stateAfter;
        // The test sets 7 beforehand. Only the list stage turns it into 1, since its number is
        // saved although the file fails.
        int savedStageAfter;
        int redisplays;
    };
    const Loader loaders[] = {
        {"title", "SYS/tit", [](Flow& f) { loadTitle(f.game); }, kCannotOpenFile, GameState::Title, 7, 0},
        {"ending", "SYS/tha", [](Flow& f) { showEnding(f.game); }, kCannotOpenFile, GameState::Ending, 7, 0},
        {"list stage", "STAGE/a.dat", [](Flow& f) { loadCurrentStage(f.game); }, kCannotOpenStageFile, GameState::Stage,
         1, 0},
        {"opened file", "pick.dat",
         [](Flow& f) {
             f.platform.dialogAnswers.push_back("pick.dat");
             openStageFile(f.game);
         },
         kCannotOpenFile, GameState::Stage, 7, 1},
    };
    struct BadFile {
        const char* name;
        // No value means that no regular file is written, which is different from an empty vector:
        // that one makes a file of length 0.
        std::optional<std::vector<int>> bytes;
        bool pipe = false;  // a named pipe with no writer, which a plain open waits on for ever
    };
    // The last three have a full header with values that are refused: a zero dimension, 41 * 40 *
    // 40 = 65600 cells against the limit of 64000, and a goal at x 2 in a grid whose x runs from 0
    // to 1.
    const BadFile badFiles[] = {
        {"absent", std::nullopt},
        {"a named pipe", std::nullopt, true},
        {"empty", std::vector<int>{}},
        {"cut inside the header", std::vector<int>{2, 1}},
        {"a dimension of 0", std::vector<int>{2, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"more than 64000 cells", std::vector<int>{41, 40, 40, 0, 0, 0, 0, 0, 0, 1}},
        {"goal outside its grid", std::vector<int>{2, 1, 1, 0, 0, 0, 2, 0, 0, 1, 1}},
    };
    for (const Loader& loader : loaders) {
        for (const BadFile& bad : badFiles) {
            const bool listed = std::string(loader.file).starts_with("STAGE/");
            if (listed && !bad.bytes) {
                continue;  // an absent stage or a pipe is not in the list at all
            }
            SCOPED_TRACE(std::string(loader.name) + ", " + bad.name);
            Flow f;
            if (bad.bytes) {
                f.s.folder.write(loader.file, *bad.bytes);
            }
            if (bad.pipe) {
                makePipe(f.s.folder.path() / loader.file);
            }
            // Loaded after the bad file is in place and right before the loader, so whatever
            // differs afterwards is the loader's doing.
            f.s.loadStage(kStageInPlay);
            f.game.settings.savedStage = 7;

            loader.load(f);

            f.expectOnlyMessage(loader.message);
            EXPECT_EQ(f.game.state, loader.stateAfter);
            EXPECT_EQ(f.game.settings.savedStage, loader.savedStageAfter);
            EXPECT_EQ(f.platform.redisplayRequests, loader.redisplays);
            EXPECT_FALSE(f.game.openedFileMode);
            // A title that fails to load does not play its Goal sound either.
            EXPECT_TRUE(f.platform.playedSounds.empty());
            f.expectStageInPlayUntouched();
        }
    }
}

}  // namespace
