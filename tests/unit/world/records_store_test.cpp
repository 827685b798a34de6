/*
 * Checks when records are read, changed and saved during real play. A small game is started in a
 * scenario's folder, keys and ticks carry the ball to the goal, and then the records file, the
 * records in memory and the warnings are examined. The save happens at the goal itself, and a file
 * that cannot be read or written must not stop the game.
 */
#include "world/records_store.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game_loop.h"
#include "app/input.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStage = "STAGE/1.dat";

// A file that cannot be opened gives an empty text, so a missing records file shows as a plain
// mismatch in the comparison.
std::string textOf(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game whose only stage has the goal three cells to the +x side of the
// start, a walks toward it and d back.
struct Played {
    Scenario s;
    Game& game = s.game;

    // The flag separates a game with no records file from one whose file is empty, which the text
    // alone could not express.
    explicit Played(const std::string& records = "", bool withRecords = false)
    {
        s.folder.write("SYS/tit", stageOfWidth(3));
        s.folder.write("SYS/tha", stageOfWidth(3));
        s.folder.write(kStage, stageOfWidth(4));
        if (withRecords) {
            s.folder.write("SYS/records", records);
        }
        // Comes after the files are written, because the records are read while the game starts
        // up.
        initGame(game);
    }

    fs::path file() const { return s.folder.path() / "SYS/records"; }

    // One press makes one move: the key is held for 4 ticks, then 60 more let the move come to
    // rest before the next press.
    void walk(unsigned char key)
    {
        onKeyDown(game, key);
        s.tick(4);
        onKeyUp(game, key);
        s.tick(60);
    }

    // From the title into the stage, `detours` walks on and back, then the
    // three walks to the goal: 3 + 2 * detours moves.
    void solve(int detours = 0)
    {
        onKeyDown(game, kKeyEnter);
        s.tick(50);
        for (int i = 0; i < detours; ++i) {
            walk('a');
            walk('d');
        }
        for (int i = 0; i < 3; ++i) {
            walk('a');
        }
        // Without this a walk that fell short would look like a record that was not saved. A
        // failure here leaves only this helper.
        ASSERT_GT(game.goalTimer, 0) << "the goal is not reached";
    }
};

TEST(RecordsStore, AGoalSavesTheStageAsSolvedWithItsMovesAtOnce)
{
    Played p;
    p.solve(1);
    // One detour makes 3 + 2 = 5 moves. The game has not been closed, so the file can only have
    // been written at the goal.
    EXPECT_EQ(textOf(p.file()), "tumbix records 1\nfullscreen 0\nbest 5 STAGE/1.dat\n");
}

TEST(RecordsStore, TheBestIsTheFewestMovesOfAnyRun)
{
    struct Case {
        const char* name;
        int storedBest;
        int detours;
        int best;
    };
    // Stored 5 against 3 moves gives 3; stored 4 against 5 moves stays 4; an equal run changes
    // nothing.
    const Case cases[] = {
        {"fewer", 5, 0, 3},
        {"more", 4, 1, 4},
        {"as many", 5, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Played p("tumbix records 1\nbest " + std::to_string(c.storedBest) + " STAGE/1.dat\n", true);
        p.solve(c.detours);
        EXPECT_EQ(p.game.records.bests.at(kStage), c.best);
        // Starts a second game from the saved text, so the best is checked as a later session
        // would see it and not just in memory.
        Played reopened(textOf(p.file()), true);
        EXPECT_EQ(reopened.game.records.bests.at(kStage), c.best);
    }
}

TEST(RecordsStore, AFileThatIsNotRecordsIsToldOnceAndReplacedByTheNextSave)
{
    // The literal is split because E is a hex digit and would otherwise be taken into the escape
    // before it.
    Played p(std::string("\x7f"
                         "ELF\x02\x01\x01\n\xff\xfe garbage\n",
                         17),
             true);
    // Fatal, as the next line reads the first warning.
    ASSERT_EQ(p.s.platform.warnings.size(), 1u);
    EXPECT_NE(p.s.platform.warnings[0].find("not records"), std::string::npos) << p.s.platform.warnings[0];
    EXPECT_TRUE(p.game.records.bests.empty());
    p.solve();
    EXPECT_EQ(textOf(p.file()), "tumbix records 1\nfullscreen 0\nbest 3 STAGE/1.dat\n");
}

TEST(RecordsStore, NoFileOrAFolderInItsPlaceHoldsNoRecordsAndSaysNothing)
{
    Played none;
    EXPECT_TRUE(none.game.records.bests.empty());
    EXPECT_TRUE(none.s.platform.warnings.empty());

    // Built by hand because Played starts its game in the constructor, and here the folder must be
    // in place before that.
    Scenario s;
    s.folder.write("SYS/tit", stageOfWidth(3));
    fs::create_directories(s.folder.path() / "SYS/records");
    initGame(s.game);
    EXPECT_TRUE(s.game.records.bests.empty());
    EXPECT_TRUE(s.platform.warnings.empty());
}

TEST(RecordsStore, AFailedSaveIsToldOnceAndPlayGoesOn)
{
    Played p;
    // A folder is not replaced by a file.
    fs::create_directories(p.s.folder.path() / "SYS/records");
    // Reaching the goal triggers the first failed save. The fullscreen change then makes the
    // records differ again, so the call below tries a second save, which must fail without a
    // second warning.
    p.solve();
    p.game.records.fullscreen = true;
    storeChangedRecords(p.game);
    ASSERT_EQ(p.s.platform.warnings.size(), 1u);
    EXPECT_NE(p.s.platform.warnings[0].find("cannot save the records"), std::string::npos);
    // The best stays in memory although it could not be stored.
    EXPECT_EQ(p.game.records.bests.at(kStage), 3);
}

// As for the settings, the folder that could not be made is the failure.
TEST(RecordsStore, APerUserFolderThatCannotBeMadeIsNamed)
{
    Played p;
    p.s.folder.write("blocker", std::string("x"));
    // The parent is a regular file, so making this folder fails with the reason expected below.
    // The records go beside the settings file, which is why moving that path is enough to redirect
    // them.
    const fs::path folder = p.s.folder.path() / "blocker/SYS";
    p.game.settingsStore.file = folder / "sys";
    p.game.settingsStore.makeFolders = true;
    p.game.records.fullscreen = true;
    storeChangedRecords(p.game);
    ASSERT_EQ(p.s.platform.warnings.size(), 1u);
    EXPECT_EQ(p.s.platform.warnings[0], "cannot save the records: cannot make the folder " + folder.string() +
                                            ": Not a directory; playing on without saving them");
}

TEST(RecordsStore, AStageOpenedFromAFileKeepsNoRecord)
{
    Played p;
    // Two cells wide, so a single walk reaches the goal.
    p.s.folder.write("mine.dat", stageOfWidth(2));
    p.s.platform.dialogAnswers.push_back("mine.dat");
    onFileMenu(p.game, 1);
    p.s.tick(50);
    onKeyDown(p.game, 'a');
    p.s.tick(4);
    onKeyUp(p.game, 'a');
    p.s.tick(100);
    // Makes sure the goal was reached; otherwise the missing record would prove nothing.
    ASSERT_GT(p.game.goalTimer, 0);
    EXPECT_TRUE(p.game.records.bests.empty());
    EXPECT_FALSE(fs::exists(p.file()));
}

}  // namespace
