/*
 * Lays out small STAGE folders on disk and checks which files the search lists, in what order, and
 * when the player gets an error message. enumerateStages walks the folder each time, adds paths to
 * the game's stageList and returns the count it was given plus what it found. searchStageFolder
 * starts the list anew and may give back its last result while the times of the folders it saw
 * have not changed.
 */
#include "world/stage_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// A game over a temporary folder, with ways to lay out its STAGE folder.
struct SearchFolder {
    Scenario s;

    void files(std::initializer_list<const char*> relatives)
    {
        for (const char* relative : relatives) {
            // One byte that is no stage: the search goes by names and kinds of entry and does not
            // judge the contents.
            s.folder.write(relative, std::string("x"));
        }
    }
    void folder(const std::string& relative) { fs::create_directories(s.folder.path() / relative); }
    void link(const std::string& relative, const std::string& target)
    {
        fs::create_symlink(target, s.folder.path() / relative);
    }
    // The path is taken relative to the game's folder, and the list keeps it in that form.
    int search() { return enumerateStages(s.game, 0, "STAGE"); }
    const Paths& found() const { return s.game.stageList; }
    const std::vector<HeadlessPlatform::Message>& messages() const { return s.platform.messages; }
};

TEST(StageSearch, NumbersStagesDepthFirstAndCountsOnlyDatFiles)
{
    SearchFolder t;
    // c.DAT fails because case counts, and dat because it has no dot. y.dat is a folder, so it is
    // not counted itself but is searched, which gives z.dat.
    t.files({"STAGE/a.dat", "STAGE/b.dat", "STAGE/m/x.dat", "STAGE/c.DAT", "STAGE/y.dat/z.dat", "STAGE/dat",
             "STAGE/a.dat.bak", "STAGE/notes.txt"});
    t.folder("STAGE/e.dat");

    EXPECT_EQ(t.search(), 4);
    // Files and folders are sorted together, so the contents of m come between b.dat and y.dat and
    // not after all the files.
    EXPECT_EQ(t.found(), (Paths{"STAGE/a.dat", "STAGE/b.dat", "STAGE/m/x.dat", "STAGE/y.dat/z.dat"}));
    EXPECT_TRUE(t.messages().empty());
}

TEST(StageSearch, OrdersEachFolderByTheBytesOfItsNames)
{
    SearchFolder t;
    // By bytes, digits come before capitals, capitals before small letters, and the byte C3 after
    // them all. 10 comes before 2 because only the first characters decide.
    t.files({"STAGE/b.dat", "STAGE/B.dat", "STAGE/a.dat", "STAGE/10.dat", "STAGE/2.dat", "STAGE/\xC3\xA9.dat",
             "STAGE/z.dat", "STAGE/c/a.dat", "STAGE/c/B.dat"});

    EXPECT_EQ(t.search(), 9);
    EXPECT_EQ(t.found(), (Paths{"STAGE/10.dat", "STAGE/2.dat", "STAGE/B.dat", "STAGE/a.dat", "STAGE/b.dat",
                                "STAGE/c/B.dat", "STAGE/c/a.dat", "STAGE/z.dat", "STAGE/\xC3\xA9.dat"}));
}

TEST(StageSearch, AddsToTheCountAndListItIsGiven)
{
    SearchFolder t;
    t.files({"STAGE/m/x.dat", "STAGE/m/y.dat", "STAGE/a.dat"});
    t.s.game.stageList = {"earlier"};

    // Starts from 5 and finds two, giving 7; the entry already in the list stays in front.
    EXPECT_EQ(enumerateStages(t.s.game, 5, "STAGE/m"), 7);
    EXPECT_EQ(t.found(), (Paths{"earlier", "STAGE/m/x.dat", "STAGE/m/y.dat"}));
}

TEST(StageSearch, AFolderThatCannotBeListedFindsNothingSilently)
{
    struct Case {
        const char* name;
        void (*layOut)(SearchFolder&);
    };
    const Case cases[] = {
        {"missing", [](SearchFolder&) {}},
        {"empty", [](SearchFolder& t) { t.folder("STAGE"); }},
        {"a file", [](SearchFolder& t) { t.files({"STAGE"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchFolder t;
        c.layOut(t);
        EXPECT_EQ(t.search(), 0);
        EXPECT_TRUE(t.found().empty());
        EXPECT_TRUE(t.messages().empty());
    }
}

TEST(StageSearch, AnEntryThatCannotBeToldEndsItsFolderWithAnError)
{
    SearchFolder t;
    t.files({"STAGE/s/a.dat", "STAGE/s/z.dat", "STAGE/t.dat"});
    t.link("STAGE/s/m.dat", "m.dat");  // a link to itself

    // In folder s the search takes a.dat, fails at m.dat and never reaches z.dat. The folder above
    // goes on, so t.dat is still found and the count is 2.
    EXPECT_EQ(t.search(), 2);
    EXPECT_EQ(t.found(), (Paths{"STAGE/s/a.dat", "STAGE/t.dat"}));
    ASSERT_EQ(t.messages().size(), 1u);
    EXPECT_EQ(t.messages()[0].caption, "ERROR");
    EXPECT_EQ(t.messages()[0].text, "ファイル列挙中にエラーが発生しました。");
}

TEST(StageSearch, FollowsLinksToFilesButNotToFolders)
{
    SearchFolder t;
    t.files({"STAGE/a.dat", "STAGE/sub/b.dat"});
    t.link("STAGE/l.dat", "a.dat");
    // A link to nothing is passed over without a message, unlike the link to itself in the test
    // above.
    t.link("STAGE/gone.dat", "nowhere.dat");
    // Leads back to STAGE, so following it would list the same files again at each level.
    t.link("STAGE/up", ".");
    t.link("STAGE/side", "sub");

    EXPECT_EQ(t.search(), 3);
    EXPECT_EQ(t.found(), (Paths{"STAGE/a.dat", "STAGE/l.dat", "STAGE/sub/b.dat"}));
    EXPECT_TRUE(t.messages().empty());
}

TEST(StageSearch, ReusesTheLastSearchOnlyWhileItsFoldersStand)
{
    SearchFolder t;
    t.files({"STAGE/a.dat", "STAGE/m/b.dat"});
    const fs::path stage = t.s.folder.path() / "STAGE";
    t.s.folder.ageFolders("STAGE");
    ASSERT_EQ(searchStageFolder(t.s.game, "STAGE"), 2);

    // A rename hidden from the folder's time is not seen: the search was reused.
    const auto stood = fs::last_write_time(stage / "m");
    fs::rename(stage / "m/b.dat", stage / "m/c.dat");
    // The rename gave the folder a new time; putting the old one back removes the only sign of the
    // change.
    fs::last_write_time(stage / "m", stood);
    EXPECT_EQ(searchStageFolder(t.s.game, "STAGE"), 2);
    EXPECT_EQ(t.found(), (Paths{"STAGE/a.dat", "STAGE/m/b.dat"}));

    // A file added, in a folder below or at the top, is seen at once.
    t.files({"STAGE/m/d.dat"});
    EXPECT_EQ(searchStageFolder(t.s.game, "STAGE"), 3);
    EXPECT_EQ(t.found(), (Paths{"STAGE/a.dat", "STAGE/m/c.dat", "STAGE/m/d.dat"}));
    fs::remove(stage / "a.dat");
    EXPECT_EQ(searchStageFolder(t.s.game, "STAGE"), 2);
    EXPECT_EQ(t.found(), (Paths{"STAGE/m/c.dat", "STAGE/m/d.dat"}));
}

TEST(StageSearch, ASearchThatReportedAnErrorIsNotReused)
{
    SearchFolder t;
    t.files({"STAGE/a.dat"});
    t.link("STAGE/m.dat", "m.dat");
    // Prepared as in the reuse test, so the error is what sets this search apart. Two messages
    // from two calls show that the second one searched again.
    t.s.folder.ageFolders("STAGE");
    searchStageFolder(t.s.game, "STAGE");
    searchStageFolder(t.s.game, "STAGE");
    EXPECT_EQ(t.messages().size(), 2u);
}

}  // namespace
