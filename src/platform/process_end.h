#pragma once

struct Game;

// Saves the game's settings however its process ends, while it lives:
// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl-C, the end of a session) only
// raise a flag, which the tick reads at its end to leave the main loop, so
// the game ends through its own exit; an exit() from inside freeglut (the
// X connection lost) runs the game's exit from an atexit handler. Made
// once, around the main loop.
class ProcessEnd {
public:
    explicit ProcessEnd(Game& game);
    ~ProcessEnd();
    ProcessEnd(const ProcessEnd&) = delete;
    ProcessEnd& operator=(const ProcessEnd&) = delete;
};

// A stop signal has arrived since start-up, or a stop was asked for.
bool stopSignalled();

// Ends the game at the end of the next tick, as a stop signal would.
void requestStop();
