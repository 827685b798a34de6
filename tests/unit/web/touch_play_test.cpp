#include "web/touch_play.h"

#include <gtest/gtest.h>

#include <string>

#include "app/input.h"
#include "render/title_cursor.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

namespace {

// A floor of 3x3 cells, the ball on the middle one.
struct OnFloor {
    Scenario s;
    Game& game = s.game;
    HeldKeys keys;
    TouchPlay touch;

    // Drawn, as the page's game is, so that the frames place the camera.
    OnFloor()
    {
        game.drawn = true;
        s.loadStage(stageRows({"...|...|...", "###|###|###"}, {1, 1, 0}));
        s.tick(50);
    }

    void tick(int n)
    {
        for (int i = 0; i < n; ++i) {
            s.tick();
            touch.afterTick(game, keys);
        }
    }

    int ballCell() const { return cellIndexAt(game.grid, game.ball.position); }

    // The cell one step on from the ball in the way a walk key walks; cells
    // are two units wide.
    int cellAfterKey(unsigned char key) const
    {
        const auto row = static_cast<size_t>(std::find(kWalkKeys.begin(), kWalkKeys.end(), key) - kWalkKeys.begin());
        const int moveDir = walkKeyTable[row][static_cast<size_t>(game.camera.viewQuadrant - 1)];
        return cellIndexAt(game.grid, game.ball.position + 2.0f * moveHeading(moveDir));
    }

    bool atRest() const { return game.moving == 0 && game.keyReleased == 0 && game.moveDir == kMoveNone; }
};

struct SwipeCase {
    Swipe swipe;
    unsigned char key;
};

constexpr SwipeCase kSwipes[] = {{Swipe::Up, 'w'}, {Swipe::Down, 's'}, {Swipe::Left, 'a'}, {Swipe::Right, 'd'}};

// A walk key held on would walk to the floor's edge and over it.
TEST(TouchPlay, ASwipeWalksOneCellAsItsWalkKeyDoes)
{
    for (const SwipeCase c : kSwipes) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
        OnFloor f;
        const int expected = f.cellAfterKey(c.key);
        f.touch.swipe(f.game, f.keys, c.swipe);
        f.tick(150);
        EXPECT_EQ(f.ballCell(), expected);
        EXPECT_TRUE(f.atRest());
    }
}

TEST(TouchPlay, InJumpModeASwipeJumpsAsTheShortestKeyPressDoes)
{
    OnFloor pressed;
    onKeyDown(pressed.game, kKeyJumpMode);
    onKeyDown(pressed.game, 'w');
    pressed.tick(1);
    onKeyUp(pressed.game, 'w');
    pressed.tick(200);

    OnFloor swiped;
    onKeyDown(swiped.game, kKeyJumpMode);
    swiped.touch.swipe(swiped.game, swiped.keys, Swipe::Up);
    swiped.tick(201);

    EXPECT_EQ(swiped.ballCell(), pressed.ballCell());
    EXPECT_EQ(swiped.game.ball.position, pressed.game.ball.position);
    EXPECT_TRUE(swiped.atRest());
}

// A swipe the ball cannot follow yet is dropped as a key pressed then would
// be, and leaves nothing held that would stop the next one.
TEST(TouchPlay, ASwipeDuringAWalkIsDroppedAndTheNextOneWalks)
{
    OnFloor f;
    const int start = f.ballCell();
    const int ahead = f.cellAfterKey('w');
    f.touch.swipe(f.game, f.keys, Swipe::Up);
    f.tick(2);
    f.touch.swipe(f.game, f.keys, Swipe::Left);
    f.tick(150);
    EXPECT_EQ(f.ballCell(), ahead);
    f.touch.swipe(f.game, f.keys, Swipe::Down);
    f.tick(150);
    EXPECT_EQ(f.ballCell(), start);
    EXPECT_TRUE(f.atRest());
}

// Held on, the key of a walk into a wall would keep every later swipe out.
TEST(TouchPlay, ASwipeIntoAWallLetsGoOfItsKeyAndTheNextOneWalks)
{
    OnFloor f;
    f.s.loadStage(stageRows({"...|..#|...", "###|###|###"}, {1, 1, 0}));
    f.s.tick(50);
    const int start = f.ballCell();
    ASSERT_EQ(f.cellAfterKey('a'), cellIndexAt(f.game.grid, {4.0f, 2.0f, 0.0f}));
    f.touch.swipe(f.game, f.keys, Swipe::Left);
    f.tick(150);
    EXPECT_EQ(f.ballCell(), start);
    const int expected = f.cellAfterKey('d');
    f.touch.swipe(f.game, f.keys, Swipe::Right);
    f.tick(150);
    EXPECT_EQ(f.ballCell(), expected);
}

TEST(TouchPlay, LettingGoOfEverythingMidSwipeEndsTheWalkOnce)
{
    OnFloor f;
    const int expected = f.cellAfterKey('w');
    f.touch.swipe(f.game, f.keys, Swipe::Up);
    f.tick(3);
    f.keys.releaseAll(f.game);
    f.tick(150);
    EXPECT_EQ(f.ballCell(), expected);
    EXPECT_TRUE(f.atRest());
}

TEST(TouchPlay, ATapOnTheBallSwitchesJumpModeAndATapBesideItDoesNot)
{
    OnFloor f;
    const auto ball = canvasPointOf(f.game, f.game.ball.position);
    ASSERT_TRUE(ball);
    f.touch.tap(f.game, {ball->x + 100.0f, ball->y});
    EXPECT_EQ(f.game.jumpMode, 0);
    f.touch.tap(f.game, *ball);
    EXPECT_EQ(f.game.jumpMode, 1);
    f.touch.tap(f.game, {ball->x + 20.0f, ball->y - 20.0f});
    EXPECT_EQ(f.game.jumpMode, 0);
}

TEST(TouchPlay, ATapOnThePausedStageDoesNothing)
{
    OnFloor f;
    f.game.paused = true;
    f.touch.tap(f.game, *canvasPointOf(f.game, f.game.ball.position));
    EXPECT_EQ(f.game.jumpMode, 0);
}

// A title over stages whose stage n is n cells wide, so the stage started
// tells which entry the tap picked.
struct OnTitle {
    Scenario s;
    Game& game = s.game;
    HeldKeys keys;
    TouchPlay touch;

    OnTitle()
    {
        for (int n = 1; n <= 3; ++n) {
            const auto width = static_cast<size_t>(n);
            s.folder.write("STAGE/" + std::to_string(n) + ".dat",
                           stageRows({std::string(width, '.'), std::string(width, '#')}));
        }
        game.state = GameState::Title;
        game.settings.savedStage = 3;
    }

    CanvasPoint entry(int selection) const { return *canvasPointOf(game, titleCursorTriangle(selection)[0]); }
};

TEST(TouchPlay, ATapOnTheTitleStartsTheEntryTappedOrElseTheSelectedOne)
{
    struct Case {
        const char* name;
        int selection;
        int tappedEntry;  // -1: the tap is far from both
        int expectedStage;
    };
    for (const Case c : {Case{"the lower", 0, 1, 3}, Case{"the upper", 1, 0, 1}, Case{"the selected", 0, 0, 1},
                         Case{"away from both", 1, -1, 3}}) {
        SCOPED_TRACE(c.name);
        OnTitle t;
        t.game.titleSelection = c.selection;
        const CanvasPoint point = c.tappedEntry >= 0 ? t.entry(c.tappedEntry) : CanvasPoint{400.0f, 5.0f};
        t.touch.tap(t.game, point);
        EXPECT_EQ(t.game.state, GameState::Stage);
        EXPECT_EQ(t.game.grid.dims.dimX, c.expectedStage);
    }
}

TEST(TouchPlay, SwipesOnTheTitleMoveTheSelectionAsTheArrowsDo)
{
    OnTitle t;
    ASSERT_LT(t.entry(0).y, t.entry(1).y);
    t.touch.swipe(t.game, t.keys, Swipe::Down);
    EXPECT_EQ(t.game.titleSelection, 1);
    t.touch.swipe(t.game, t.keys, Swipe::Up);
    EXPECT_EQ(t.game.titleSelection, 0);
    EXPECT_EQ(t.game.state, GameState::Title);
}

}  // namespace
