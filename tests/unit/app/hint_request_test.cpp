#include "app/hint_request.h"
#include "app/hint_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/input.h"
#include "app/play_history.h"
#include "support/case_name.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

// A stage at rest, as it is once the ball has settled on its start.
struct AtRest {
    Scenario s;
    Game& game = s.game;

    AtRest()
    {
        game.history = ValuePtr<PlayHistory>::make();
        s.loadStage(stageOfWidth(3));
        s.tick(100);
    }
};

TEST(HintRequest, AtRestWantsASearchAtOnce)
{
    AtRest t;
    onKeyDown(t.game, kKeyHint);
    EXPECT_EQ(t.game.hint.status, HintStatus::Wanted);
    EXPECT_EQ(hintText(t.game), "hint: searching...");
}

TEST(HintRequest, WhileMovingWaitsForRest)
{
    AtRest t;
    // a walks toward the goal, +x in the first view.
    onKeyDown(t.game, 'a');
    // Three ticks leave the walk under way, so the request has to wait.
    t.s.tick(3);
    onKeyDown(t.game, kKeyHint);
    EXPECT_EQ(t.game.hint.status, HintStatus::Waiting);

    onKeyUp(t.game, 'a');
    // Once the key is up the ball can come to rest, and the waiting request moves on without a
    // second press.
    t.s.tick(100);
    EXPECT_EQ(t.game.hint.status, HintStatus::Wanted);
}

TEST(HintRequest, IsOnlyForAStageInPlay)
{
    Scenario s;
    s.game.state = GameState::Title;
    onKeyDown(s.game, kKeyHint);
    EXPECT_EQ(s.game.hint.status, HintStatus::Off);
}

// The answer for the request the search began with.
Hint answerTo(const Game& game, HintStatus status, int moveDir = 0, bool jump = false)
{
    // Copies the request current at the time of the call, so an answer built before a further key
    // press keeps the older one.
    return {status, game.hint.request, moveDir, jump};
}

TEST(HintAnswer, IsShownForAWhile)
{
    AtRest t;
    onKeyDown(t.game, kKeyHint);
    t.game.hint.status = HintStatus::Searching;
    deliverHint(t.game, answerTo(t.game, HintStatus::Shown, 4));
    EXPECT_EQ(hintText(t.game), "hint: a");

    // Checks both sides of the limit: the hint still stands one tick before kHintShownTicks and is
    // gone on the next.
    t.s.tick(kHintShownTicks - 1);
    EXPECT_EQ(t.game.hint.status, HintStatus::Shown);
    t.s.tick(1);
    EXPECT_EQ(hintText(t.game), "");
}

// A move, an undo or a restart makes an answer still on its way stale.
TEST(HintAnswer, ForAnOlderRequestIsDropped)
{
    for (const unsigned char key : {static_cast<unsigned char>('d'), kKeyUndo, kKeyRestart}) {
        SCOPED_TRACE(key);
        AtRest t;
        t.s.folder.write("STAGE/1.dat", stageOfWidth(3));
        onKeyDown(t.game, kKeyHint);
        t.game.hint.status = HintStatus::Searching;
        // Built before the key is pressed; built afterwards it would carry the new request and
        // prove nothing.
        const Hint stale = answerTo(t.game, HintStatus::Shown, 4);

        onKeyDown(t.game, key);
        deliverHint(t.game, stale);

        EXPECT_EQ(t.game.hint.status, HintStatus::Off);
    }
}

// A search that ends only after a newer one has begun answers a state that
// is gone; the newer request keeps waiting for its own answer.
TEST(HintAnswer, ForAnOlderRequestLeavesTheNewerOneSearching)
{
    AtRest t;
    onKeyDown(t.game, kKeyHint);
    t.game.hint.status = HintStatus::Searching;
    const Hint stale = answerTo(t.game, HintStatus::Shown, 4);
    onKeyDown(t.game, kKeyHint);
    t.game.hint.status = HintStatus::Searching;

    deliverHint(t.game, stale);

    EXPECT_EQ(t.game.hint.status, HintStatus::Searching);
    deliverHint(t.game, answerTo(t.game, HintStatus::Shown, 4));
    EXPECT_EQ(hintText(t.game), "hint: a");
}

struct KeysCase {
    const char* name;
    int moveDir;
    bool jump;
    int jumpMode;
    int viewQuadrant;
    std::string text;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class HintKeys : public testing::TestWithParam<KeysCase> {};

// The keys are those the player presses now: seen from the present camera,
// with x first when the move needs the other mode.
TEST_P(HintKeys, AreThePlayersKeysInThePresentView)
{
    const KeysCase& c = GetParam();
    AtRest t;
    onKeyDown(t.game, kKeyHint);
    t.game.hint.status = HintStatus::Searching;
    deliverHint(t.game, answerTo(t.game, HintStatus::Shown, c.moveDir, c.jump));
    // Mode and view change after the answer has arrived, so the text must be worked out when it is
    // read, not when it is delivered.
    t.game.jumpMode = c.jumpMode;
    t.game.camera.viewQuadrant = c.viewQuadrant;

    EXPECT_EQ(hintText(t.game), c.text);
}

// In WalkSeenFromTheSide, move 1 is +y and quadrant 3 faces +x, which puts +y on the screen's
// right, hence d. JumpFromWalkMode needs x first because jumpMode is 0 while the answer is a jump.
INSTANTIATE_TEST_SUITE_P(Cases, HintKeys,
                         testing::Values(KeysCase{"WalkInTheStartingView", 1, false, 0, 1, "hint: w"},
                                         KeysCase{"WalkSeenFromTheSide", 1, false, 0, 3, "hint: d"},
                                         KeysCase{"WalkSeenFromBehind", 4, false, 0, 4, "hint: s"},
                                         KeysCase{"JumpFromWalkMode", 3, true, 0, 1, "hint: x, then d"},
                                         KeysCase{"JumpInJumpMode", 3, true, 1, 1, "hint: d"},
                                         KeysCase{"WalkFromJumpMode", 2, false, 1, 2, "hint: x, then w"}),
                         caseName);

TEST(HintAnswer, NoWayTellsWhatToDo)
{
    AtRest t;
    onKeyDown(t.game, kKeyHint);
    t.game.hint.status = HintStatus::Searching;
    deliverHint(t.game, answerTo(t.game, HintStatus::NoWay));
    EXPECT_EQ(hintText(t.game), "no way from here: undo or restart");
}

}  // namespace
