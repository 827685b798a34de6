/*
 * Feeds key presses, key releases and menu choices straight to the game's input handlers and
 * checks what they leave behind in the game and the headless platform. A test first puts a game
 * into a known state, either in a tiny stage or on the title, then sends the events and compares
 * walk flags, camera, selection, loaded grid, sounds or redraw requests. No tick runs here, so
 * what is seen is the work of the handlers alone. Stage files differ in width, which lets the
 * grid's dimX show which file a key or menu entry loaded.
 */
#include "app/input.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

// One keyboard event. The kind chooses the handler in press(), and the code is an int because
// special keys are passed on as they are, while ordinary keys are narrowed to unsigned char there.
struct Key {
    enum Kind { Down, Up, Special } kind;
    int code;
};

Key down(int c) { return {Key::Down, c}; }
Key up(int c) { return {Key::Up, c}; }
Key special(int code) { return {Key::Special, code}; }

// Sends the events in order to the same game, so a later key meets the flags an earlier one left:
// down('w') and then up('d') tests a release during a walk.
void press(Game& game, const std::vector<Key>& keys)
{
    for (const Key& key : keys) {
        switch (key.kind) {
        case Key::Down:
            onKeyDown(game, static_cast<unsigned char>(key.code));
            break;
        case Key::Up:
            onKeyUp(game, static_cast<unsigned char>(key.code));
            break;
        case Key::Special:
            onSpecialKey(game, key.code);
            break;
        }
    }
}

// The defaults are a ball at rest in walk mode, so a case names just the flags that differ. The
// order of the fields matters, because flagsOf() fills them by position.
struct Flags {
    int moveDir = kMoveNone;
    int moving = 0;
    int keyReleased = 0;
    int jumpMode = 0;
    int jumpState = 0;
};

Flags flagsOf(const Game& game) { return {game.moveDir, game.moving, game.keyReleased, game.jumpMode, game.jumpState}; }

// Writes all five flags, so those left out of a braced argument go back to rest and do not keep
// their former value.
void setFlags(Game& game, const Flags& f)
{
    game.moveDir = f.moveDir;
    game.moving = f.moving;
    game.keyReleased = f.keyReleased;
    game.jumpMode = f.jumpMode;
    game.jumpState = f.jumpState;
}

// Compares flag by flag without stopping, so a failure names the wrong flag and the others are
// still reported.
void expectFlags(const Flags& actual, const Flags& expected)
{
    EXPECT_EQ(actual.moveDir, expected.moveDir);
    EXPECT_EQ(actual.moving, expected.moving);
    EXPECT_EQ(actual.keyReleased, expected.keyReleased);
    EXPECT_EQ(actual.jumpMode, expected.jumpMode);
    EXPECT_EQ(actual.jumpState, expected.jumpState);
}

// A game in a small stage with the ball on its start cell.
struct InStage {
    // Declared before the two references below, which bind to its members and so need it
    // constructed first.
    Scenario s;
    Game& game = s.game;
    HeadlessPlatform& platform = s.platform;

    // stageOfWidth(2) gives dimensions 2, 1, 2, the start at 0, 0, 0 and the goal at 1, 0, 0, then
    // two empty cells above two floor cells. The ball thus has one cell to walk to, along +x.
    explicit InStage(GameState state = GameState::Stage) { s.loadStage(stageOfWidth(2), state); }
};

// A case states only what differs from a stage at rest. An expectation left out is still checked:
// flags at rest, no sound and no redraw request.
struct StageKeyCase {
    const char* name;
    GameState state = GameState::Stage;
    Flags before{};
    int viewQuadrant = kViewPlusY;
    bool ballOutside = false;
    int soundOff = 0;
    std::vector<Key> keys{};
    Flags after{};
    std::vector<SoundEffect> sounds{};
    int redisplays = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter
// in place of its raw bytes.
void PrintTo(const StageKeyCase& c, std::ostream* os) { *os << c.name; }

class StageKeys : public testing::TestWithParam<StageKeyCase> {};

// The starting flags are written directly instead of being reached by play, so states that last
// only part of a step, such as a pending one, can be tested without timing.
TEST_P(StageKeys, SetTheWalkAndJumpFlags)
{
    const StageKeyCase& c = GetParam();
    InStage t(c.state);
    setFlags(t.game, c.before);
    t.game.camera.viewQuadrant = c.viewQuadrant;
    t.game.settings.soundOff = c.soundOff;
    if (c.ballOutside) {
        // Set after the stage is loaded, since loading places the ball on its start cell.
        t.game.ball.position = {-6.0f, 0.0f, 0.0f};
    }

    press(t.game, c.keys);

    expectFlags(flagsOf(t.game), c.after);
    // The whole list is compared, so an extra, missing or reordered sound fails, and an empty list
    // demands silence.
    EXPECT_EQ(t.platform.playedSounds, c.sounds);
    EXPECT_EQ(t.platform.redisplayRequests, c.redisplays);
}

using SE = SoundEffect;
// What 'w' gives in the kViewPlusY view: the ball heads for +y and the key still counts as held.
const Flags kWalkingW{.moveDir = kMovePlusY, .moving = 1};

// The redraw count tells two kinds of unanswered key apart. A walk key refused because of a walk,
// a pending step or a ball outside asks for no redraw, while a key without a meaning in a stage,
// such as 'W' or Enter, still asks for one. Releasing a walk key ends the walk whichever key began
// it: after 'w' down and 'd' up, moving is 0 and keyReleased 1, but moveDir stays at +y so that
// the step can finish.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageKeys,
    testing::Values(
        StageKeyCase{.name = "WalkKeyStartsAWalk", .keys = {down('w')}, .after = kWalkingW, .redisplays = 1},
        StageKeyCase{.name = "WalkFollowsTheView",
                     .viewQuadrant = kViewPlusX,
                     .keys = {down('w')},
                     .after = {.moveDir = kMovePlusX, .moving = 1},
                     .redisplays = 1},
        StageKeyCase{.name = "OpenedStageWalksToo",
                     .state = GameState::OpenedStage,
                     .keys = {down('s')},
                     .after = {.moveDir = kMoveMinusY, .moving = 1},
                     .redisplays = 1},
        StageKeyCase{.name = "UpperCaseIsNoWalkKey", .keys = {down('W')}, .redisplays = 1},
        StageKeyCase{.name = "EnterDoesNothingInAStage", .keys = {down(kKeyEnter)}, .redisplays = 1},
        StageKeyCase{.name = "NoNewWalkWhileWalking", .before = kWalkingW, .keys = {down('a')}, .after = kWalkingW},
        StageKeyCase{.name = "NoNewWalkWhileFinishing",
                     .before = {.moveDir = kMovePlusY, .keyReleased = 1},
                     .keys = {down('a')},
                     .after = {.moveDir = kMovePlusY, .keyReleased = 1}},
        StageKeyCase{.name = "NoNewWalkWhileAStepIsPending",
                     .before = {.moveDir = kMoveMinusY},
                     .keys = {down('a')},
                     .after = {.moveDir = kMoveMinusY}},
        StageKeyCase{.name = "NoWalkOutsideTheGrid", .ballOutside = true, .keys = {down('w')}},
        StageKeyCase{.name = "XTurnsJumpModeOn",
                     .keys = {down('x')},
                     .after = {.jumpMode = 1},
                     .sounds = {SE::ModeJump},
                     .redisplays = 1},
        StageKeyCase{.name = "XTurnsJumpModeOff",
                     .before = {.jumpMode = 1},
                     .keys = {down('x')},
                     .sounds = {SE::ModeNormal},
                     .redisplays = 1},
        StageKeyCase{.name = "XWaitsForTheWalkToEnd",
                     .before = {.moveDir = kMoveMinusY, .moving = 1},
                     .keys = {down('x')},
                     .after = {.moveDir = kMoveMinusY, .moving = 1}},
        StageKeyCase{.name = "WalkKeyInJumpModeRequestsAJump",
                     .before = {.jumpMode = 1},
                     .keys = {down('d')},
                     .after = {.moveDir = kMoveMinusX, .moving = 1, .jumpMode = 1, .jumpState = 1},
                     .sounds = {SE::Jump},
                     .redisplays = 1},
        StageKeyCase{.name = "MutedJumpRequestIsSilent",
                     .before = {.jumpMode = 1},
                     .soundOff = 1,
                     .keys = {down('d')},
                     .after = {.moveDir = kMoveMinusX, .moving = 1, .jumpMode = 1, .jumpState = 1},
                     .redisplays = 1},
        StageKeyCase{.name = "UnknownQuadrantLeavesTheDirection",
                     .viewQuadrant = 0,
                     .keys = {down('w')},
                     .after = {.moving = 1},
                     .redisplays = 1},
        StageKeyCase{.name = "ReleasingDEndsAWalkStartedByW",
                     .keys = {down('w'), up('d')},
                     .after = {.moveDir = kMovePlusY, .keyReleased = 1},
                     .redisplays = 2},
        StageKeyCase{.name = "ReleasingAnotherKeyOnlyRedraws",
                     .before = kWalkingW,
                     .keys = {up('x')},
                     .after = kWalkingW,
                     .redisplays = 1},
        StageKeyCase{.name = "EndingIgnoresEverything",
                     .state = GameState::Ending,
                     .keys = {down('w'), down('x'), down(kKeyEnter), up('w'), special(kSpecialKeyUp)}},
        StageKeyCase{
            .name = "TitleIgnoresStageKeys", .state = GameState::Title, .keys = {down('w'), down('x'), up('w')}}),
    caseName);

// Grid direction of a moveDir, and of the way the camera faces in a view
// quadrant, as (x, y).
std::array<int, 2> walkVector(int moveDir)
{
    // Indexed by moveDir less one, so only 1 to 4 may be passed. Direction 3 reads entry 2, which
    // is (-1, 0).
    constexpr std::array<std::array<int, 2>, 4> vectors{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    return vectors[static_cast<size_t>(moveDir - 1)];
}

std::array<int, 2> facingVector(int viewQuadrant)
{
    // The last two entries are the other way round from those in walkVector(): quadrant 3 faces
    // +x, but moveDir 3 walks along -x. One table cannot serve both.
    constexpr std::array<std::array<int, 2>, 4> vectors{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    return vectors[static_cast<size_t>(viewQuadrant - 1)];
}

// In quadrant 1 the camera faces (0, 1), so 'd' must walk along (-1, 0), moveDir 3. In quadrant 3
// it faces (1, 0), and the same key must walk along (0, 1), moveDir 1.
TEST(WalkKeys, AreRelativeToTheScreen)
{
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        const auto [fx, fy] = facingVector(quadrant);
        // Seen from above with +z pointing down, the screen's right is the
        // facing direction turned by (x, y) -> (-y, x).
        const std::array<std::pair<unsigned char, std::array<int, 2>>, 4> expected{{
            {'w', {fx, fy}},
            {'s', {-fx, -fy}},
            {'d', {-fy, fx}},
            {'a', {fy, -fx}},
        }};
        for (const auto& [key, direction] : expected) {
            SCOPED_TRACE(testing::Message() << "quadrant " << quadrant << " key " << key);
            // A new stage for each key, because a walk already begun would make the next walk key
            // be refused.
            InStage t;
            t.game.camera.viewQuadrant = quadrant;
            onKeyDown(t.game, key);
            // Must stop the test here, because walkVector() has no entry for a ball without a
            // direction.
            ASSERT_NE(t.game.moveDir, kMoveNone);
            EXPECT_EQ(walkVector(t.game.moveDir), direction);
        }
    }
}

struct CameraCase {
    const char* name;
    Camera before;
    std::vector<Key> keys;
    Camera after;
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraKeys : public testing::TestWithParam<CameraCase> {};

// The camera keys work while the ball walks; nothing else they do is checked
// here.
TEST_P(CameraKeys, MoveThePlayingCamera)
{
    // The camera is replaced as a whole, so fields that view() does not set, the view quadrant
    // among them, start from their defaults.
    const CameraCase& c = GetParam();
    InStage t;
    setFlags(t.game, kWalkingW);
    t.game.camera = c.before;

    press(t.game, c.keys);

    // Exact float comparison: the expected angles are the rounded sums of repeated steps. That is
    // why 63 turns to the left are written as -6.299996376 and not -6.3.
    EXPECT_EQ(t.game.camera.cameraYaw, c.after.cameraYaw);
    EXPECT_EQ(t.game.camera.cameraPitch, c.after.cameraPitch);
    EXPECT_EQ(t.game.camera.cameraDistance, c.after.cameraDistance);
}

std::vector<Key> repeated(Key key, int times) { return std::vector<Key>(static_cast<size_t>(times), key); }

Camera view(float yaw, float pitch, int distance)
{
    Camera camera;
    camera.cameraYaw = yaw;
    camera.cameraPitch = pitch;
    camera.cameraDistance = distance;
    return camera;
}

// A const object without an initializer compiles because Camera supplies its own defaults. The
// cases below show them: yaw 0, pitch -2 and distance 30.
const Camera kStartView;

// An arrow key turns by 0.1. From pitch -2, four steps up reach the upper limit near -1.6 and 27
// steps down the lower one near -4.7, and one more step changes nothing. The 63 turns to the left
// pass a full circle, about 6.283, to show that the yaw is not brought back into range. Distance
// stops at 3 and 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraKeys,
    testing::Values(
        CameraCase{"SpaceResetsTheView", view(1.5f, -3.0f, 50), {down(' ')}, kStartView},
        CameraCase{"PeriodMovesAway", view(0, -2, 74), {down('.')}, view(0, -2, 75)},
        CameraCase{"PeriodStopsAt75", view(0, -2, 75), {down('.')}, view(0, -2, 75)},
        CameraCase{"CommaComesNearer", view(0, -2, 4), {down(',')}, view(0, -2, 3)},
        CameraCase{"CommaStopsAt3", view(0, -2, 3), {down(',')}, view(0, -2, 3)},
        CameraCase{"RightTurns", kStartView, {special(kSpecialKeyRight)}, view(0.1f, -2, 30)},
        CameraCase{"LeftTurnsWithoutWrapping", kStartView, repeated(special(kSpecialKeyLeft), 63),
                   view(-6.299996376f, -2, 30)},
        CameraCase{"FourUpsReachTheTop", kStartView, repeated(special(kSpecialKeyUp), 4), view(0, -1.5999999046f, 30)},
        CameraCase{"AFifthUpStays", kStartView, repeated(special(kSpecialKeyUp), 5), view(0, -1.5999999046f, 30)},
        CameraCase{"TwentySevenDownsReachTheBottom", kStartView, repeated(special(kSpecialKeyDown), 27),
                   view(0, -4.6999974251f, 30)},
        CameraCase{"ATwentyEighthDownStays", kStartView, repeated(special(kSpecialKeyDown), 28),
                   view(0, -4.6999974251f, 30)},
        CameraCase{"OtherSpecialKeysDoNothing", kStartView, {special(1), special(104)}, kStartView}),
    caseName);

// Shares its name with the parameterized suite without a clash, since that one is registered as
// Cases/CameraKeys.
TEST(CameraKeys, AreIgnoredOnTheTitleAndTheEnding)
{
    for (const GameState state : {GameState::Title, GameState::Ending}) {
        SCOPED_TRACE(static_cast<int>(state));
        Scenario s;
        s.game.state = state;
        // Away from the starting view and from every limit, so any of the four keys below would
        // show if it took effect.
        s.game.camera = view(1.0f, -3.0f, 50);

        press(s.game, {down(' '), down('.'), special(kSpecialKeyLeft), special(kSpecialKeyDown)});

        EXPECT_EQ(s.game.camera.cameraYaw, 1.0f);
        EXPECT_EQ(s.game.camera.cameraPitch, -3.0f);
        EXPECT_EQ(s.game.camera.cameraDistance, 50);
    }
}

// A title over a stage list whose stage n is n cells wide.
struct OnTitle {
    Scenario s;
    Game& game = s.game;
    HeadlessPlatform& platform = s.platform;

    // The state is set by hand, without loading a title stage, so a test that returns to the title
    // has to write SYS/tit itself.
    OnTitle()
    {
        for (int n = 1; n <= 5; ++n) {
            s.folder.write("STAGE/" + std::to_string(n) + ".dat", stageOfWidth(n));
        }
        game.state = GameState::Title;
    }
};

// With two entries either arrow just switches to the other one, and each switch plays one sound.
TEST(TitleKeys, UpAndDownToggleTheSelection)
{
    OnTitle t;

    onSpecialKey(t.game, kSpecialKeyUp);
    EXPECT_EQ(t.game.titleSelection, 1);
    onSpecialKey(t.game, kSpecialKeyDown);
    EXPECT_EQ(t.game.titleSelection, 0);

    EXPECT_EQ(t.platform.playedSounds, (std::vector<SoundEffect>{SoundEffect::Red1, SoundEffect::Red1}));
}

TEST(TitleKeys, OtherKeysDoNothing)
{
    OnTitle t;

    // Includes the release of Enter, which must not start a stage: only the press does.
    press(t.game,
          {special(kSpecialKeyLeft), special(kSpecialKeyRight), down('w'), down(' '), down('x'), up(kKeyEnter)});

    EXPECT_EQ(t.game.state, GameState::Title);
    EXPECT_EQ(t.game.titleSelection, 0);
    EXPECT_TRUE(t.platform.playedSounds.empty());
    EXPECT_EQ(t.platform.redisplayRequests, 0);
}

// Stage 4 is the saved one. Selection 1 continues there and selection 0 begins at stage 1, and
// dimX proves that the matching file was really read.
TEST(TitleKeys, EnterStartsTheSelectedStage)
{
    struct Case {
        int titleSelection;
        int expectedStage;
    };
    for (const Case c : {Case{1, 4}, Case{0, 1}}) {
        SCOPED_TRACE(c.titleSelection);
        OnTitle t;
        t.game.settings.savedStage = 4;
        t.game.titleSelection = c.titleSelection;

        onKeyDown(t.game, kKeyEnter);

        EXPECT_EQ(t.game.state, GameState::Stage);
        EXPECT_EQ(t.game.currentStage, c.expectedStage);
        EXPECT_EQ(t.game.grid.dims.dimX, c.expectedStage);
        EXPECT_EQ(t.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Jump});
    }
}

TEST(HelpKey, F1TogglesTheHelpCardInEveryStateAndChangesNothingElse)
{
    for (const GameState state : {GameState::Title, GameState::Stage, GameState::OpenedStage, GameState::Ending}) {
        SCOPED_TRACE(static_cast<int>(state));
        InStage t(state);
        // A copy taken before the presses, since the camera has to come through both unchanged.
        const Camera camera = t.game.camera;

        onSpecialKey(t.game, kSpecialKeyF1);
        EXPECT_TRUE(t.game.helpShown);
        onSpecialKey(t.game, kSpecialKeyF1);
        EXPECT_FALSE(t.game.helpShown);

        EXPECT_EQ(t.game.state, state);
        EXPECT_EQ(t.game.titleSelection, 0);
        EXPECT_EQ(t.game.camera.cameraYaw, camera.cameraYaw);
        EXPECT_EQ(t.game.camera.cameraPitch, camera.cameraPitch);
        EXPECT_TRUE(t.platform.playedSounds.empty());
        EXPECT_EQ(t.platform.redisplayRequests, 2);
    }
}

TEST(MainMenu, RestartStopsTheBallAndReloadsTheStage)
{
    OnTitle t;
    onKeyDown(t.game, kKeyEnter);
    // Copied by value, so it keeps the start position when the ball is moved away on the next
    // line.
    const Vec3f start = t.game.ball.position;
    t.game.ball.position = {1.0f, 0.5f, -3.0f};
    t.game.ball.velocity = {0.14142f, 0.0f, 0.2f};
    setFlags(t.game, {.moveDir = kMovePlusX, .moving = 1, .jumpMode = 1, .jumpState = 2});

    // Entry 3 is no restart and must leave the walk alone. Only then does entry 1 put the ball
    // back and clear the walk and jump flags, while the chosen jump mode stays on.
    onMainMenu(t.game, 3);
    EXPECT_EQ(t.game.moveDir, kMovePlusX);

    onMainMenu(t.game, 1);
    EXPECT_EQ(t.game.ball.position, start);
    EXPECT_EQ(t.game.ball.velocity, (Vec3f{0.0f, 0.0f, 0.0f}));
    expectFlags(flagsOf(t.game), {.jumpMode = 1});
}

// Each source has its own width: 7 for the title, 9 for the opened file, and 1 or 3 for the
// campaign. A wrong stage therefore shows in dimX, and starting again must not give 9.
TEST(MainMenu, TitleLeavesTheOpenedStageAndTheCampaignStartsAgain)
{
    struct Case {
        const char* name;
        int titleSelection;
        int expectedWidth;
    };
    for (const Case c : {Case{"start", 0, 1}, Case{"continue", 1, 3}}) {
        SCOPED_TRACE(c.name);
        OnTitle t;
        t.s.folder.write("SYS/tit", stageOfWidth(7));
        t.s.folder.write("chosen.dat", stageOfWidth(9));
        t.game.currentStage = 3;
        onKeyDown(t.game, kKeyEnter);
        // Queued before the menu call, because the dialog takes its answer during that call.
        t.platform.dialogAnswers.push_back("chosen.dat");
        onFileMenu(t.game, 1);
        ASSERT_EQ(t.game.state, GameState::OpenedStage);
        t.game.ball.velocity = {0.14142f, 0.0f, 0.0f};
        setFlags(t.game, {.moveDir = kMovePlusX, .moving = 1, .jumpMode = 1});

        onMainMenu(t.game, 2);
        EXPECT_EQ(t.game.state, GameState::Title);
        EXPECT_EQ(t.game.grid.dims.dimX, 7);
        EXPECT_EQ(t.game.ball.velocity, (Vec3f{0.0f, 0.0f, 0.0f}));
        expectFlags(flagsOf(t.game), {.jumpMode = 1});

        t.game.titleSelection = c.titleSelection;
        onKeyDown(t.game, kKeyEnter);
        EXPECT_EQ(t.game.state, GameState::Stage);
        EXPECT_EQ(t.game.grid.dims.dimX, c.expectedWidth);
    }
}

TEST(RestartKey, DoesWhatTheMenuDoesWhereverAStageCanStart)
{
    struct Case {
        const char* name;
        GameState state;
        GameState expectedState;
    };
    for (const Case c :
         {Case{"stage", GameState::Stage, GameState::Stage}, Case{"title", GameState::Title, GameState::Stage},
          Case{"ending", GameState::Ending, GameState::Ending}}) {
        SCOPED_TRACE(c.name);
        OnTitle t;
        onKeyDown(t.game, kKeyEnter);
        const Vec3f start = t.game.ball.position;
        t.game.ball.position = {1.0f, 0.5f, -3.0f};
        setFlags(t.game, {.moveDir = 4, .moving = 1});
        // Set last, after Enter has loaded a stage, so that the case differs in its state alone.
        // On the ending the key must leave even the walk direction as it was.
        t.game.state = c.state;

        onKeyDown(t.game, 'r');

        EXPECT_EQ(t.game.state, c.expectedState);
        if (c.state == GameState::Ending) {
            EXPECT_EQ(t.game.moveDir, 4);
        } else {
            EXPECT_EQ(t.game.ball.position, start);
            expectFlags(flagsOf(t.game), {});
        }
    }
}

// The answers left over show whether the dialog was opened: entry 1 uses up the queued one, while
// entry 2 leaves it in place.
TEST(FileMenu, OpensOnlyForItsEntryAndAlwaysRedraws)
{
    struct Case {
        const char* name;
        int value;
        GameState expectedState;
        size_t answersLeft;
    };
    for (const Case c : {Case{"open", 1, GameState::OpenedStage, 0}, Case{"other", 2, GameState::Stage, 1}}) {
        SCOPED_TRACE(c.name);
        InStage t;
        t.s.folder.write("chosen.dat", stageOfWidth(3));
        t.platform.dialogAnswers.push_back("chosen.dat");

        onFileMenu(t.game, c.value);

        EXPECT_EQ(t.game.state, c.expectedState);
        EXPECT_EQ(t.platform.dialogAnswers.size(), c.answersLeft);
        // A lower bound, so that further requests made while a stage loads do not matter.
        EXPECT_GE(t.platform.redisplayRequests, 1);
    }
}

TEST(FileMenu, ACancelledDialogStillRedraws)
{
    InStage t;

    // No answer is queued, which the headless dialog treats as a cancel, and the stage in play
    // stays.
    onFileMenu(t.game, 1);

    EXPECT_EQ(t.game.state, GameState::Stage);
    EXPECT_GE(t.platform.redisplayRequests, 1);
}

// Starts muted to show that choosing a volume also turns the sound back on: entry 2 gives volume 3
// and soundOff 0.
TEST(SoundMenu, ChangesTheVolume)
{
    Scenario s;
    s.game.settings.soundOff = 1;

    onSoundMenu(s.game, 2);

    EXPECT_EQ(s.game.settings.volume, 3);
    EXPECT_EQ(s.game.settings.soundOff, 0);
}

}  // namespace
