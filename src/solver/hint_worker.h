#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "solver/hint_search.h"

struct Game;

// Runs the game's hint searches on threads of their own, so that the game
// never waits for one. A search whose answer the game no longer wants is
// cancelled at once and left to wind down beside the next one, which never
// waits for it.
class HintWorker {
public:
    HintWorker() = default;
    // Cancels every search and waits for them, each within one move.
    ~HintWorker();
    HintWorker(const HintWorker&) = delete;
    HintWorker& operator=(const HintWorker&) = delete;

    // Called often on the game's thread: drops the running search if the
    // game has moved on, hands a finished one's answer to the game, then
    // starts the search the game wants, if any. Never waits.
    void serve(Game& game);

    // Searches started and not yet ended, the cancelled ones among them.
    size_t searchesRunning() const;

private:
    struct Job {
        explicit Job(HintSearch wanted) : search(std::move(wanted)) {}
        HintSearch search;
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::thread thread;
    };

    void start(HintSearch search);
    void reapDropped();

    std::unique_ptr<Job> current_;
    std::vector<std::unique_ptr<Job>> dropped_;
};
