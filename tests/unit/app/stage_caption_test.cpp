/*
 * Checks how a stage gets its name from its file name, and how the caption puts that name together
 * with the stage's number. The first table covers stageNameOfFile() by itself; the second sets up
 * a game with both a stage list and an opened file and lets the state and the stage number decide
 * what stageCaption() uses.
 */
#include "app/stage_caption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/scenario.h"

namespace {

struct NameCase {
    const char* name;
    const char* fileName;
    const char* stageName;
};

// Shows the file name, the input under test, since the case's name is already part of the test's
// name.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.fileName; }

class StageName : public testing::TestWithParam<NameCase> {};

TEST_P(StageName, ComesFromTheFileName) { EXPECT_EQ(stageNameOfFile(GetParam().fileName), GetParam().stageName); }

// A leading number goes only if a separator or the extension follows it, so "3d-maze" keeps its 3.
// Runs of dashes or underscores become one space, those at the ends vanish, and the first letter
// is made a capital: "7_red__rooms.dat" loses "7_", becomes "red rooms" and then "Red rooms".
INSTANTIATE_TEST_SUITE_P(Cases, StageName,
                         testing::Values(NameCase{"NumberAndWords", "05-first-hop.dat", "First hop"},
                                         NameCase{"LastStage", "60-the-summit.dat", "The summit"},
                                         NameCase{"Underscores", "7_red__rooms.dat", "Red rooms"},
                                         NameCase{"NoNumber", "tower.dat", "Tower"},
                                         NameCase{"DashesAtTheEnds", "12--ends-with-a-dash-.dat", "Ends with a dash"},
                                         NameCase{"DigitsRunIntoAWord", "3d-maze.dat", "3d maze"},
                                         NameCase{"OnlyANumber", "09.dat", ""},
                                         NameCase{"NoExtension", "no-extension", "No extension"},
                                         NameCase{"Empty", "", ""}),
                         caseName);

struct CaptionCase {
    const char* name;
    GameState state;
    int currentStage;
    std::string caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class Caption : public testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, NamesTheStageBeingPlayed)
{
    const CaptionCase& c = GetParam();
    Scenario s;
    s.game.stageList = {"STAGE/1-walk/01-first-steps.dat", "STAGE/2-jump/05-first-hop.dat", "STAGE/x/42.dat"};
    // Set in every case, so a listed stage has to ignore it, just as the opened file has to ignore
    // currentStage.
    s.game.openedFile = "/home/me/stages/my-own.dat";
    s.game.state = c.state;
    s.game.currentStage = c.currentStage;

    EXPECT_EQ(stageCaption(s.game), c.caption);
}

// Stage numbers count from one, so 2 picks the second path. Numbers 0 and 4 lie outside the list
// of three and give an empty caption. A stage without a name ends after the count with no trailing
// spaces, and an opened file keeps its name unchanged, extension included.
INSTANTIATE_TEST_SUITE_P(Cases, Caption,
                         testing::Values(CaptionCase{"ListedStage", GameState::Stage, 2, "2 / 3  First hop"},
                                         CaptionCase{"FirstStage", GameState::Stage, 1, "1 / 3  First steps"},
                                         CaptionCase{"StageWithoutAName", GameState::Stage, 3, "3 / 3"},
                                         CaptionCase{"OpenedFile", GameState::OpenedStage, 2, "my-own.dat"},
                                         CaptionCase{"Title", GameState::Title, 1, ""},
                                         CaptionCase{"Ending", GameState::Ending, 1, ""},
                                         CaptionCase{"NumberPastTheList", GameState::Stage, 4, ""},
                                         CaptionCase{"NumberBelowOne", GameState::Stage, 0, ""}),
                         caseName);

}  // namespace
