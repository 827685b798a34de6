#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "solver/hint_search.h"

struct Game;

// Runs the game's hint searches on a thread of their own, one at a time, so
// that the game never waits for one.
class HintWorker {
public:
    HintWorker() = default;
    // A search still running is left to end with the process: it reads and
    // writes only its own copy of the game.
    ~HintWorker();
    HintWorker(const HintWorker&) = delete;
    HintWorker& operator=(const HintWorker&) = delete;

    // Called often on the game's thread: hands a finished search's answer to
    // the game, then starts the search the game wants, if any. Never waits.
    void serve(Game& game);

private:
    struct Job {
        explicit Job(HintSearch wanted) : search(std::move(wanted)) {}
        HintSearch search;
        std::atomic<bool> done{false};
    };

    std::shared_ptr<Job> job_;
    std::thread thread_;
};
