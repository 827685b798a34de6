/*
 * Checks when the game may be paused or quit, and what stands still meanwhile. Started writes a
 * title and one stage to the scenario's folder and starts the game on the title; play() then goes
 * on into the stage. The tests drive the game through the same key, menu and pad handlers and read
 * back paused, quitAsked and the ball.
 */
#include <gtest/gtest.h>

#include "app/game_loop.h"
#include "app/input.h"
#include "app/pad_input.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

// s must stay declared before game, since the reference is bound to a member of it.
struct Started {
    Scenario s;
    Game& game = s.game;

    Started()
    {
        // The files have to exist before initGame(), which reads the title from the folder.
        s.folder.write("SYS/tit", stageOfWidth(3));
        s.folder.write("STAGE/1.dat", stageOfWidth(4));
        initGame(game);
    }

    // Expects the game to be on the title, where Enter starts the first stage.
    void play()
    {
        onKeyDown(game, kKeyEnter);
        s.tick(50);
    }
};

TEST(Quit, QQuitsOnTheTitleAndThePauseCardOnly)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough here because the lambdas capture nothing.
        void (*before)(Started&);
        bool quits;
    };
    const Case cases[] = {
        {"title", [](Started&) {}, true},
        {"title with the chooser open", [](Started& t) { onKeyDown(t.game, kKeyTab); }, false},
        {"in play", [](Started& t) { t.play(); }, false},
        {"pause card",
         [](Started& t) {
             t.play();
             onKeyDown(t.game, kKeyPause);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps quitAsked from one case out of the next.
        Started t;
        c.before(t);
        onKeyDown(t.game, kKeyQuit);
        EXPECT_EQ(t.game.quitAsked, c.quits);
    }
}

TEST(Pause, TheTickStandsStillAndNoTimerRunsDown)
{
    Started t;
    t.play();
    // The key is never released, so the walk is still under way when the pause begins and can go
    // on after it.
    onKeyDown(t.game, 'a');
    t.s.tick(3);
    onKeyDown(t.game, kKeyPause);
    const Vec3f stood = t.game.ball.position;
    const int caption = t.game.captionTicks;
    t.s.tick(100);
    EXPECT_EQ(t.game.ball.position, stood);
    EXPECT_EQ(t.game.captionTicks, caption);
    onKeyDown(t.game, kKeyPause);
    t.s.tick();
    EXPECT_GT(t.game.ball.position.x, stood.x) << "the walk goes on";
}

TEST(Pause, OnlyInPlayAndARestartOrTheMenusTitleEndsIt)
{
    Started t;
    onKeyDown(t.game, kKeyPause);
    EXPECT_FALSE(t.game.paused) << "the title has no pause";
    t.play();
    onKeyDown(t.game, kKeyPause);
    // Walk, jump and the other keys are pressed while paused; they must neither end the pause nor
    // leave a direction or jump mode behind for later.
    for (const char key : {'a', 'x', 'r', 'u', '\t'}) {
        onKeyDown(t.game, static_cast<unsigned char>(key));
    }
    EXPECT_TRUE(t.game.paused);
    EXPECT_EQ(t.game.moveDir, kMoveNone);
    EXPECT_EQ(t.game.jumpMode, 0);
    onMainMenu(t.game, 1);
    EXPECT_FALSE(t.game.paused) << "restart";
    onKeyDown(t.game, kKeyPause);
    onMainMenu(t.game, 2);
    EXPECT_FALSE(t.game.paused) << "title";
    EXPECT_EQ(t.game.state, GameState::Title);
}

TEST(Pause, TheControllersStartPausesInPlayAndStartsOnTheTitle)
{
    Started t;
    onPadButton(t.game, PadButton::Start, true);
    onPadButton(t.game, PadButton::Start, false);
    ASSERT_EQ(t.game.state, GameState::Stage);
    onPadButton(t.game, PadButton::Start, true);
    EXPECT_TRUE(t.game.paused);
    // The button is released between presses so that the next one counts as a new press, which
    // resumes play.
    onPadButton(t.game, PadButton::Start, false);
    onPadButton(t.game, PadButton::Start, true);
    EXPECT_FALSE(t.game.paused);
}

}  // namespace
