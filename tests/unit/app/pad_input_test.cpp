/*
 * Feeds controller events to the game and checks what they do to walking, jumping, restarting, the
 * title cursor and the camera. A test describes its input as a list of button and axis events,
 * which send() passes in order to onPadButton() or onPadAxis(). The walk cases run no ticks and so
 * see just what the handlers set at once, while the camera cases tick the scenario to see held
 * inputs repeat. Each test builds its own Scenario and so starts from a fresh game.
 */
#include "app/pad_input.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/input.h"
#include "support/case_name.h"
#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

struct Button {
    PadButton button;
    bool down;
};
struct Axis {
    PadAxis axis;
    float value;
};
using PadEvent = std::variant<Button, Axis>;

Button press(PadButton b) { return {b, true}; }
Button release(PadButton b) { return {b, false}; }

// No tick runs between events, so a press and its release in one list reach the game within the
// same tick.
void send(Game& game, const std::vector<PadEvent>& events)
{
    for (const PadEvent& event : events) {
        if (const auto* b = std::get_if<Button>(&event)) {
            onPadButton(game, b->button, b->down);
        } else {
            const auto& a = std::get<Axis>(event);
            onPadAxis(game, a.axis, a.value);
        }
    }
}

// The defaults stand for an event list that leaves the ball alone, so a case names only the fields
// it expects to differ.
struct WalkCase {
    const char* name;
    int viewQuadrant = 1;
    std::vector<PadEvent> events;
    int moveDir = 0;
    int moving = 0;
    int keyReleased = 0;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in failure messages,
// in place of a dump of its bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class PadWalks : public testing::TestWithParam<WalkCase> {};

TEST_P(PadWalks, LikeTheWalkKeys)
{
    const WalkCase& c = GetParam();
    Scenario s;
    s.loadStage(stageOfWidth(3));
    // Set before the events are sent, because the handler turns a pad direction into a moveDir at
    // the moment the event arrives.
    s.game.camera.viewQuadrant = c.viewQuadrant;

    send(s.game, c.events);

    EXPECT_EQ(s.game.moveDir, c.moveDir);
    EXPECT_EQ(s.game.moving, c.moving);
    EXPECT_EQ(s.game.keyReleased, c.keyReleased);
}

using B = PadButton;
using A = PadAxis;

INSTANTIATE_TEST_SUITE_P(
    Cases, PadWalks,
    testing::Values(
        WalkCase{.name = "DpadUpIsW", .events = {press(B::DpadUp)}, .moveDir = 1, .moving = 1},
        WalkCase{
            .name = "DpadFollowsTheView", .viewQuadrant = 3, .events = {press(B::DpadRight)}, .moveDir = 1, .moving = 1},
        WalkCase{.name = "DpadReleaseEndsTheWalk",
                 .events = {press(B::DpadDown), release(B::DpadDown)},
                 .moveDir = 2,
                 .keyReleased = 1},
        WalkCase{.name = "StickUpIsW", .events = {Axis{A::LeftY, -0.8f}}, .moveDir = 1, .moving = 1},
        WalkCase{.name = "StickLeftIsA", .events = {Axis{A::LeftX, -0.6f}}, .moveDir = 4, .moving = 1},
        WalkCase{.name = "SmallDeflectionDoesNothing", .events = {Axis{A::LeftX, 0.45f}, Axis{A::LeftY, -0.3f}}},
        WalkCase{.name = "StickHeldAboveTheLetGo",
                 .events = {Axis{A::LeftY, 0.9f}, Axis{A::LeftY, 0.4f}},
                 .moveDir = 2,
                 .moving = 1},
        WalkCase{.name = "StickBackToTheMiddleEndsTheWalk",
                 .events = {Axis{A::LeftY, 0.9f}, Axis{A::LeftY, 0.2f}},
                 .moveDir = 2,
                 .keyReleased = 1},
        // The longer axis chooses; the walk already begun keeps its way.
        WalkCase{.name = "DiagonalTakesTheLongerAxis",
                 .events = {Axis{A::LeftX, 0.7f}, Axis{A::LeftY, -0.6f}},
                 .moveDir = 3,
                 .moving = 1},
        WalkCase{.name = "TurningTheStickEndsTheWalk",
                 .events = {Axis{A::LeftY, -0.9f}, Axis{A::LeftX, 0.9f}, Axis{A::LeftY, 0.0f}},
                 .moveDir = 1,
                 .keyReleased = 1}),
    caseName);

TEST(PadButtons, StandForTheirKeys)
{
    Scenario s;
    s.loadStage(stageOfWidth(3));

    // The sound list must hold exactly one entry, so the press switches the jump mode and the
    // release neither switches it back nor plays anything.
    send(s.game, {press(B::A), release(B::A)});
    EXPECT_EQ(s.game.jumpMode, 1);
    EXPECT_EQ(s.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::ModeJump});

    send(s.game, {press(B::B), release(B::B), press(B::Start)});
    EXPECT_EQ(s.game.jumpMode, 1);
    EXPECT_EQ(s.game.state, GameState::Stage);
}

TEST(PadButtons, BackRestartsTheStage)
{
    Scenario s;
    s.folder.write("STAGE/1.dat", stageOfWidth(3));
    s.game.state = GameState::Title;
    // Start on the title loads the stage through the handler itself, so the stage file has to be
    // in the folder by now.
    onPadButton(s.game, B::Start, true);
    ASSERT_EQ(s.game.state, GameState::Stage);
    const Vec3f start = s.game.ball.position;
    // Moves the ball off its start so that a Back press that did nothing would fail the check
    // below.
    s.game.ball.position.x += 1.0f;

    onPadButton(s.game, B::Back, true);

    EXPECT_EQ(s.game.ball.position, start);
}

TEST(PadOnTheTitle, UpAndDownMoveTheCursorAndTheCameraStaysStill)
{
    Scenario s;
    s.game.state = GameState::Title;
    const Camera before = s.game.camera;

    // The stick, the shoulder and the trigger are left held, so the ten ticks after this would
    // show a repeating camera step or a second cursor move. The two sounds belong to the up button
    // and the stick's down; the left button adds none.
    send(s.game, {press(B::DpadUp), release(B::DpadUp), press(B::DpadLeft), Axis{A::LeftY, 0.9f}, Axis{A::RightY, 1.0f},
                  Axis{A::RightX, 1.0f}, press(B::LeftShoulder), Axis{A::RightTrigger, 1.0f}});
    s.tick(10);

    EXPECT_EQ(s.game.titleSelection, 0);  // up, then the stick's down
    EXPECT_EQ(s.platform.playedSounds, (std::vector<SoundEffect>{SoundEffect::Red1, SoundEffect::Red1}));
    EXPECT_EQ(s.game.camera.cameraYaw, before.cameraYaw);
    EXPECT_EQ(s.game.camera.cameraPitch, before.cameraPitch);
    EXPECT_EQ(s.game.camera.cameraDistance, before.cameraDistance);
}

// The default yaw, pitch and distance are the camera's values after loading a stage, so a case
// lists the changed value and the ones before it.
struct CameraCase {
    const char* name;
    std::vector<PadEvent> events;
    int ticks;
    float yaw = 0.0f;
    float pitch = -2.0f;
    int distance = 30;
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class PadCamera : public testing::TestWithParam<CameraCase> {};

// A held input steps at once and then every kPadRepeatTicks ticks.
TEST_P(PadCamera, StepsWhileHeld)
{
    const CameraCase& c = GetParam();
    Scenario s;
    s.loadStage(stageOfWidth(3));

    send(s.game, c.events);
    s.tick(c.ticks);

    // Angles are compared with a tolerance because repeated float steps of 0.1 do not add up
    // exactly; the distance is an integer and must match.
    EXPECT_NEAR(s.game.camera.cameraYaw, c.yaw, 1e-6);
    EXPECT_NEAR(s.game.camera.cameraPitch, c.pitch, 1e-6);
    EXPECT_EQ(s.game.camera.cameraDistance, c.distance);
}

// AndRepeats steps once at the event and once at each of two repeats, 3 * 0.1 = 0.3.
// RightTriggerComesNearer goes 30, 29 at once and 28 after one repeat. In ReleasedStops the
// deflection of 0.1 counts as let go, so ten more ticks add nothing to the first -0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadCamera,
    testing::Values(CameraCase{"RightStickTurnsAtOnce", {Axis{A::RightX, 1.0f}}, 0, 0.1f},
                    CameraCase{"AndRepeats", {Axis{A::RightX, 1.0f}}, 2 * kPadRepeatTicks, 0.3f},
                    CameraCase{"ReleasedStops", {Axis{A::RightX, -1.0f}, Axis{A::RightX, 0.1f}}, 10, -0.1f},
                    CameraCase{"RightStickTilts", {Axis{A::RightY, 0.8f}}, 0, 0.0f, -2.1f},
                    CameraCase{"ShouldersTurn", {press(B::LeftShoulder), press(B::RightShoulder)}, 0, 0.0f},
                    CameraCase{"ShoulderReleased", {press(B::RightShoulder), release(B::RightShoulder)}, 10, 0.1f},
                    CameraCase{"LeftTriggerMovesAway", {Axis{A::LeftTrigger, 0.6f}}, 0, 0.0f, -2.0f, 31},
                    CameraCase{
                        "RightTriggerComesNearer", {Axis{A::RightTrigger, 1.0f}}, kPadRepeatTicks, 0.0f, -2.0f, 28}),
    caseName);

}  // namespace
