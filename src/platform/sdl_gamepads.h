#pragma once

#include <map>

struct Game;
struct _SDL_GameController;
using SDL_GameController = struct _SDL_GameController;

// Every game controller SDL knows, opened as it is plugged in and closed as
// it is pulled out, handed to the game as pad buttons and axes. Starts SDL's
// controller subsystem for its lifetime.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Handles every controller event that has come in, without waiting.
    void poll(Game& game);

private:
    void open(int deviceIndex);
    void close(Game& game, int instanceId);

    bool started_ = false;
    std::map<int, SDL_GameController*> open_;  // by joystick instance
};
