/*
 * Turns gamepad reports into the key events of app/input.h, so a pad plays through the same
 * handlers as the keyboard. Directions pass through holdDirection, which pairs each press with a
 * later release; camera inputs pass through holdCamera, which keeps the key for repeating. What is
 * held lives in game.pad between reports. onTimer has to call repeatHeldPadKeys for a held camera
 * input to go on stepping, and does so only while the game is neither paused nor waiting.
 */
#include "app/pad_input.h"

#include <cmath>
#include <cstddef>

#include "app/input.h"
#include "model/game.h"

namespace {

// The values index kWalkKeys (w, s, a, d) and game.pad.dpad, so their order must match; -1 stands
// for no direction.
enum Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

constexpr PadKey charKey(unsigned char code) { return {code, false}; }
constexpr PadKey specialKey(int code) { return {code, true}; }

void pressKey(Game& game, PadKey key)
{
    if (key.special) {
        onSpecialKey(game, key.code);
    } else if (key.code != 0) {
        onKeyDown(game, static_cast<unsigned char>(key.code));
    }
}

// The game knows no special-key releases.
void releaseKey(Game& game, PadKey key)
{
    if (!key.special && key.code != 0) {
        onKeyUp(game, static_cast<unsigned char>(key.code));
    }
}

// On the title up and down move the cursor; in a stage the four directions
// are the walk keys.
PadKey directionKey(const Game& game, int direction)
{
    if (game.state == GameState::Title) {
        return direction == Up ? specialKey(kSpecialKeyUp) : direction == Down ? specialKey(kSpecialKeyDown) : PadKey{};
    }
    return stageInPlay(game.state) ? charKey(kWalkKeys[static_cast<size_t>(direction)]) : PadKey{};
}

// Compares directions, not keys: a direction held from the title into a stage sends no walk key
// until it changes.
void holdDirection(Game& game, HeldDirection& held, int direction)
{
    if (direction == held.direction) {
        return;
    }
    // The key stored at the press is released, since directionKey may give another one if the game
    // state has changed.
    releaseKey(game, held.key);
    held = {direction, direction < 0 ? PadKey{} : directionKey(game, direction)};
    pressKey(game, held.key);
}

// -1, 0 or 1: the side an axis is pushed to, where `held` is the side it
// was already held at.
int axisSide(float value, int held)
{
    // The product is positive for a push toward the held side: held -1 with value -0.5 gives 0.5,
    // kept if that reaches kPadLetGo. A side not yet held has to reach kPadPushed instead.
    if (held != 0 && value * static_cast<float>(held) >= kPadLetGo) {
        return held;
    }
    if (std::fabs(value) >= kPadPushed) {
        return value < 0.0f ? -1 : 1;
    }
    return 0;
}

int stickDirection(const PadState& pad)
{
    const int held = pad.stick.direction;
    const bool heldAcross = held == Left || held == Right;
    const int heldSide = held < 0 ? 0 : (held == Up || held == Left) ? -1 : 1;
    const float along = heldAcross ? pad.leftX : pad.leftY;
    // The held direction stays while its own axis holds it, even if the other axis is pushed
    // farther, so a stick near a diagonal does not flicker between two keys.
    if (held >= 0 && axisSide(along, heldSide) == heldSide) {
        return held;
    }
    // A tie goes to the vertical axis: leftX 0.8 with leftY -0.8 gives Up, provided 0.8 reaches
    // kPadPushed.
    const bool across = std::fabs(pad.leftX) > std::fabs(pad.leftY);
    const int side = axisSide(across ? pad.leftX : pad.leftY, 0);
    if (side == 0) {
        return -1;
    }
    return across ? (side < 0 ? Left : Right) : (side < 0 ? Up : Down);
}

HeldCameraKey& cameraHold(Game& game, PadCameraSource source) { return game.pad.camera[static_cast<size_t>(source)]; }

// Starts or stops a held camera input; its first step comes at once.
void holdCamera(Game& game, PadCameraSource source, PadKey key)
{
    HeldCameraKey& held = cameraHold(game, source);
    if (!stageInPlay(game.state)) {
        key = {};
    }
    // A further report of the same key must neither press again nor restart the repeat countdown.
    if (key == held.key) {
        return;
    }
    held = {key, kPadRepeatTicks};
    pressKey(game, key);
}

// The key an axis stands for on each side, none in the middle.
void holdCameraAxis(Game& game, PadCameraSource source, float value, PadKey negative, PadKey positive)
{
    const PadKey held = cameraHold(game, source).key;
    // Code 0 is tested first, because a trigger's negative key is empty and would otherwise match
    // as side -1.
    const int heldSide = held.code == 0 ? 0 : held == negative ? -1 : 1;
    const int side = axisSide(value, heldSide);
    holdCamera(game, source, side < 0 ? negative : side > 0 ? positive : PadKey{});
}

void tapOrRelease(Game& game, unsigned char key, bool down)
{
    if (down) {
        pressKey(game, charKey(key));
    } else {
        releaseKey(game, charKey(key));
    }
}

void dpadButton(Game& game, int direction, bool down)
{
    // Each button has its own slot, so two can be held at once; in a stage, letting either go ends
    // the walk.
    holdDirection(game, game.pad.dpad[static_cast<size_t>(direction)], down ? direction : -1);
}

// A button of kPadButtonRoles: its key on the title or in play.
void roleButton(Game& game, PadButton button, bool down)
{
    for (const PadButtonRole& role : kPadButtonRoles) {
        const unsigned char key = game.state == GameState::Title ? role.titleKey : role.playKey;
        if (role.button == button && key != 0) {
            tapOrRelease(game, key, down);
        }
    }
}

}  // namespace

void onPadButton(Game& game, PadButton button, bool down)
{
    switch (button) {
    case PadButton::A:
    case PadButton::B:
    case PadButton::X:
    case PadButton::Y:
    case PadButton::Back:
    case PadButton::Start:
        roleButton(game, button, down);
        break;
    case PadButton::LeftShoulder:
        holdCamera(game, PadCameraSource::LeftShoulder, down ? specialKey(kSpecialKeyLeft) : PadKey{});
        break;
    case PadButton::RightShoulder:
        holdCamera(game, PadCameraSource::RightShoulder, down ? specialKey(kSpecialKeyRight) : PadKey{});
        break;
    case PadButton::DpadUp:
        dpadButton(game, Up, down);
        break;
    case PadButton::DpadDown:
        dpadButton(game, Down, down);
        break;
    case PadButton::DpadLeft:
        dpadButton(game, Left, down);
        break;
    case PadButton::DpadRight:
        dpadButton(game, Right, down);
        break;
    }
}

void onPadAxis(Game& game, PadAxis axis, float value)
{
    switch (axis) {
    case PadAxis::LeftX:
    case PadAxis::LeftY:
        (axis == PadAxis::LeftX ? game.pad.leftX : game.pad.leftY) = value;
        // A report carries one axis, so the direction is worked out from both stored values.
        holdDirection(game, game.pad.stick, stickDirection(game.pad));
        break;
    case PadAxis::RightX:
        holdCameraAxis(game, PadCameraSource::RightStickX, value, specialKey(kSpecialKeyLeft),
                       specialKey(kSpecialKeyRight));
        break;
    case PadAxis::RightY:
        holdCameraAxis(game, PadCameraSource::RightStickY, value, specialKey(kSpecialKeyUp),
                       specialKey(kSpecialKeyDown));
        break;
    case PadAxis::LeftTrigger:
        holdCameraAxis(game, PadCameraSource::LeftTrigger, value, PadKey{}, charKey('.'));
        break;
    case PadAxis::RightTrigger:
        holdCameraAxis(game, PadCameraSource::RightTrigger, value, PadKey{}, charKey(','));
        break;
    }
}

// Sends everything up and centred through the ordinary handlers, so held walk keys get their
// release. The casts need both enums to run from 0 without gaps.
void releasePad(Game& game)
{
    for (int button = 0; button < kPadButtonCount; ++button) {
        onPadButton(game, static_cast<PadButton>(button), false);
    }
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
        onPadAxis(game, static_cast<PadAxis>(axis), 0.0f);
    }
}

void repeatHeldPadKeys(Game& game)
{
    for (HeldCameraKey& held : game.pad.camera) {
        if (held.key.code == 0) {
            continue;
        }
        if (!stageInPlay(game.state)) {
            held = {};
        } else if (--held.ticksToRepeat <= 0) {
            // Were kPadRepeatTicks 5, the count would go 4, 3, 2, 1, 0 and the fifth tick would
            // press again.
            held.ticksToRepeat = kPadRepeatTicks;
            pressKey(game, held.key);
        }
    }
}
