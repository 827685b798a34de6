/*
 * Drives the game through controllers that SDL itself simulates. VirtualPad sets a button or an
 * axis, SdlGamepads::poll passes on what SDL reports, and the scenario's tick lets the game act on
 * it. A change shows only after a later tick, so the tests tick between a press and its release.
 * SDL's joysticks must be running before a VirtualPad is made, so the tests build the SdlGamepads
 * first or start the subsystem themselves.
 */
#include "platform/sdl_gamepads.h"

#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/game_loop.h"
#include "support/scenario.h"

namespace {

// A 3x3 floor under an empty layer; the ball starts in the middle, the goal
// lies in a corner out of the way.
const std::vector<int> kFloor = {3, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Ticks enough for a step or a jump to end; resting positions are read only after them.
constexpr int kSettleTicks = 100;

// A controller that exists only in this process, with every standard button
// and axis.
class VirtualPad {
public:
    // When SDL cannot attach the device, the index is -1, the open yields null and attached() says
    // false, so each test asserts attached() before it uses the pad.
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "tumbix test pad";
        deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = SDL_JoystickOpen(deviceIndex_);
    }
    ~VirtualPad() { unplug(); }
    // A copy would close and detach the same joystick a second time.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }

    void button(SDL_GameControllerButton which, bool down)
    {
        // SDL applies the new state at its next joystick update, which the poll in tick brings
        // about; a press and release with no tick between them could go unseen.
        SDL_JoystickSetVirtualButton(joystick_, which, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void axis(SDL_GameControllerAxis which, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, which, value); }

    // Does nothing on a second call, so the destructor may follow a test that has already pulled
    // the pad out.
    void unplug()
    {
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
            SDL_JoystickDetachVirtual(deviceIndexNow());
            joystick_ = nullptr;
        }
    }

private:
    // Device indices shift as other devices come and go.
    int deviceIndexNow() const
    {
        const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
                return i;
            }
        }
        return deviceIndex_;
    }

    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// A loaded stage with its controllers. game refers into s, so s has to be declared before it.
struct PadGame {
    Scenario s;
    Game& game = s.game;
    SdlGamepads pads;

    PadGame()
    {
        s.loadStage(kFloor);
        // Brings the ball to rest before a test notes its position; pads is not polled during
        // these ticks.
        s.tick(kSettleTicks);
    }

    // What the game's timer does: the controllers' events, then the tick.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            // Polling first lets the tick act on input from the same turn.
            pads.poll(game);
            s.tick();
        }
    }
};

// The ball starts in the middle of three cells, so just one lies ahead of it. A cell is 2 units
// wide, hence the 2.0f; a second step would show as a different position.
TEST(VirtualPad, TheDpadWalksOneCellScreenRelative)
{
    PadGame p;
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    // Gives the game a poll in which to find the new pad before anything is pressed.
    p.tick();
    const Vec3f start = p.game.ball.position;

    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    p.tick(3);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    p.tick(kSettleTicks);

    // Up is w: away from the viewer, +y in the first view.
    EXPECT_EQ(p.game.ball.position, (Vec3f{start.x, start.y + 2.0f, start.z}));
}

TEST(VirtualPad, ATogglesJumpModeAndTheLeftStickThenJumps)
{
    PadGame p;
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    p.tick();
    const float restingZ = p.game.ball.position.z;

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    p.tick();
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    p.tick();
    // Read after the release has been polled too: only the press may toggle, or the mode would be
    // back at 0.
    EXPECT_EQ(p.game.jumpMode, 1);

    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    float highest = restingZ;
    for (int i = 0; i < kSettleTicks; ++i) {
        p.tick();
        // The stick is held for four ticks, i from 0 to 3, then centred so that no further jump is
        // asked for.
        if (i == 3) {
            pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        }
        // The jump is over by the last tick, so its peak has to be caught on the way; the smallest
        // z is the highest point.
        highest = std::min(highest, p.game.ball.position.z);
    }
    // Up is -z.
    EXPECT_LT(highest, restingZ - 0.5f);
}

TEST(VirtualPad, TheRightStickTurnsAndTiltsTheCameraWhileHeld)
{
    PadGame p;
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    p.tick();
    const Camera before = p.game.camera;

    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    p.tick(10);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    // One tick delivers the centred sticks before the camera is noted. The ten ticks after it must
    // leave yaw and pitch exactly equal, so the camera may not drift once the stick is let go.
    p.tick();
    const Camera turned = p.game.camera;
    p.tick(10);

    EXPECT_GT(turned.cameraYaw, before.cameraYaw + 0.15f);
    EXPECT_LT(turned.cameraPitch, before.cameraPitch - 0.15f);
    EXPECT_EQ(p.game.camera.cameraYaw, turned.cameraYaw);
    EXPECT_EQ(p.game.camera.cameraPitch, turned.cameraPitch);
}

// SDL's triggers run 0..32767 and its shoulders are buttons: each reaches
// the camera while held.
TEST(VirtualPad, TheTriggersZoomAndTheShouldersTurn)
{
    // press holds the control or lets it go. sign is the direction of the expected change:
    // multiplied in, it makes each check a plain "greater than". For the left shoulder, a yaw
    // change of -0.2 times -1 gives 0.2, which is above 0.15.
    struct Case {
        const char* name;
        void (*press)(VirtualPad&, bool held);
        bool zooms;  // the distance changes, else the yaw
        int sign;
    };
    const Case cases[] = {
        {"left trigger: farther",
         [](VirtualPad& pad, bool held) { pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, held ? 32767 : 0); }, true, 1},
        {"right trigger: nearer",
         [](VirtualPad& pad, bool held) { pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, held ? 32767 : 0); }, true, -1},
        {"left shoulder", [](VirtualPad& pad, bool held) { pad.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, held); },
         false, -1},
        {"right shoulder", [](VirtualPad& pad, bool held) { pad.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, held); },
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game and pad for each case, so one case's camera movement cannot count for the
        // next.
        PadGame p;
        VirtualPad pad;
        ASSERT_TRUE(pad.attached()) << SDL_GetError();
        p.tick();
        const Camera before = p.game.camera;

        c.press(pad, true);
        p.tick(4);
        c.press(pad, false);
        p.tick(10);

        if (c.zooms) {
            EXPECT_GT((p.game.camera.cameraDistance - before.cameraDistance) * c.sign, 0);
        } else {
            EXPECT_GT((p.game.camera.cameraYaw - before.cameraYaw) * static_cast<float>(c.sign), 0.15f);
        }
    }
}

// The pad is made only after the game has already polled once, and is later pulled out with its
// button still down. No release is ever sent, so the game has to end the walk itself.
TEST(VirtualPad, APadPluggedInLaterWorksAndOnePulledOutLetsGo)
{
    PadGame p;
    p.tick();
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    p.tick();

    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    p.tick();
    EXPECT_EQ(p.game.moving, 1);
    pad.unplug();
    p.tick();
    // moving must drop on the very next tick, while moveDir is checked only after the step under
    // way has had time to finish.
    EXPECT_EQ(p.game.moving, 0);
    p.tick(kSettleTicks);
    EXPECT_EQ(p.game.moveDir, 0);

    // A second pad shows that losing the first does not stop the game from taking up another.
    VirtualPad again;
    ASSERT_TRUE(again.attached()) << SDL_GetError();
    p.tick();
    again.button(SDL_CONTROLLER_BUTTON_A, true);
    p.tick();
    EXPECT_EQ(p.game.jumpMode, 1);
}

// From the title: A starts the stage as Enter does, B takes a walk back.
TEST(VirtualPad, AStartsOnTheTitleAndBUndoesInPlay)
{
    // PadGame loads a stage directly; this test needs initGame and the files it starts from, so it
    // builds the parts itself and repeats PadGame's poll-then-tick order.
    Scenario s;
    s.folder.write("SYS/tit", kFloor);
    s.folder.write("STAGE/1.dat", kFloor);
    initGame(s.game);
    SdlGamepads pads;
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    const auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) {
            pads.poll(s.game);
            s.tick();
        }
    };
    tick(1);
    // Three ticks held, then a long release, so each press has played out before the next check.
    const auto press = [&](SDL_GameControllerButton button) {
        pad.button(button, true);
        tick(3);
        pad.button(button, false);
        tick(kSettleTicks);
    };

    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(s.game.state, GameState::Stage);
    // The button stays down for ticks after the stage has begun, and that must not count as a new
    // press in play.
    EXPECT_EQ(s.game.jumpMode, 0) << "the same press does not also switch jump mode";
    const Vec3f start = s.game.ball.position;
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    // Makes sure there is a walk to take back; otherwise the checks after B would pass without any
    // undo.
    ASSERT_NE(s.game.ball.position, start);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(s.game.ball.position.x, start.x);
    EXPECT_EQ(s.game.ball.position.y, start.y);
}

TEST(VirtualPad, APadPluggedInBeforeTheGameStartsWorks)
{
    // The pad needs SDL's joysticks before the game starts its controllers.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.attached()) << SDL_GetError();
        PadGame p;
        p.tick();
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        p.tick();
        EXPECT_EQ(p.game.jumpMode, 1);
    }
    // Balances the SDL_InitSubSystem above. The inner block has by then destroyed the game and
    // after it the pad, which both need the joysticks.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
