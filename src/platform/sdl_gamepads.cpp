/*
 * Turns SDL's controller events into pad calls on the game. The constructor starts the controller
 * subsystem, and poll then drains the event queue: device events go to open and close, which
 * maintain open_, while button and axis events are translated through the two tables and handed
 * on. An added event carries a device index but a removed one carries an instance id, so open
 * converts the first into the second, which keys the map.
 */
#include "platform/sdl_gamepads.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include <SDL.h>

#include "app/pad_input.h"

namespace {

// Dividing by the positive limit makes full right exactly 1. Full left, -32768, comes to about
// -1.00003, which axisValue clamps to -1.
constexpr float kAxisScale = 32767.0f;

// SDL's names for the buttons and axes the game knows.
constexpr std::array<std::pair<Uint8, PadButton>, 12> kButtons = {{
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
}};
constexpr std::array<std::pair<Uint8, PadAxis>, 6> kAxes = {{
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
}};

// The game's name for one of SDL's; none for what the game does not use.
template <typename Pad, size_t Count>
std::optional<Pad> padFor(const std::array<std::pair<Uint8, Pad>, Count>& names, Uint8 sdlName)
{
    for (const auto& [sdl, pad] : names) {
        if (sdl == sdlName) {
            return pad;
        }
    }
    return std::nullopt;
}

// SDL's axes run -32768..32767 (the triggers 0..32767); the game's -1..1.
float axisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / kAxisScale); }

}  // namespace

SdlGamepads::SdlGamepads()
{
    // The game ends on its own signal handlers; SDL's events must not take
    // them over. The controllers already plugged in arrive as events of
    // their own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL returns 0 on success. The flag lets poll skip its work after a failed start and keeps
    // the destructor from quitting a subsystem that was never started.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepads::~SdlGamepads()
{
    // Controllers are closed while the subsystem still runs, since quitting it first would leave
    // these handles dangling.
    for (const auto& [instance, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlGamepads::open(int deviceIndex)
{
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative id means the index no longer names a device. An instance already in the map is
    // not opened again, because SDL counts opens and close undoes just one.
    if (instance < 0 || open_.count(instance) != 0) {
        return;
    }
    // A controller that fails to open gets no entry, so its later removal finds nothing to close.
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        open_[instance] = controller;
    }
}

void SdlGamepads::close(Game& game, int instanceId)
{
    const auto found = open_.find(instanceId);
    if (found == open_.end()) {
        return;
    }
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    // The call names no controller, only the game; it runs just for a controller that had been
    // opened.
    releasePad(game);
}

void SdlGamepads::poll(Game& game)
{
    if (!started_) {
        return;
    }
    SDL_Event event;
    // Events of other types are taken off the queue as well and dropped.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(game, event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = padFor(kButtons, event.cbutton.button)) {
                onPadButton(game, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto axis = padFor(kAxes, event.caxis.axis)) {
                onPadAxis(game, *axis, axisValue(event.caxis.value));
            }
            break;
        default:
            break;
        }
    }
}
