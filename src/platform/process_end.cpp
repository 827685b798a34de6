#include "platform/process_end.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include "app/game_loop.h"

namespace {

volatile std::sig_atomic_t stopFlag = 0;

// The game an exit() from inside freeglut must still save; null once the
// main loop has returned and the normal exit path has it.
Game* gameToSave = nullptr;

void onStopSignal(int) { stopFlag = 1; }

void saveAtExit()
{
    if (gameToSave != nullptr) {
        onExit(*gameToSave);
    }
}

void catchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

ProcessEnd::ProcessEnd(Game& game)
{
    gameToSave = &game;
    std::atexit(saveAtExit);
    catchStopSignals();
}

ProcessEnd::~ProcessEnd() { gameToSave = nullptr; }

bool stopSignalled() { return stopFlag != 0; }

void requestStop() { stopFlag = 1; }
