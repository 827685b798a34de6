#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

#include "model/hint.h"

struct Game;
struct StagePlayer;

// The most states of rest a hint's search tries before it gives up.
inline constexpr size_t kHintMaxStates = 100000;

// What a hint's search may spend before it says "too many ways to search".
struct HintLimits {
    size_t maxStates = kHintMaxStates;
    size_t maxBytes = 0;  // 0: no cap
    std::optional<std::chrono::milliseconds> time;
    const std::atomic<bool>* cancel = nullptr;  // stops the search at once
};

// The window's limits: a few seconds, and a memory cap that stops a stage
// of large states after fewer of them.
HintLimits windowHintLimits(const std::atomic<bool>* cancel);

// Which request a search answers, and for which build of the stage: the
// answer is no use once the game has moved on (a move, an undo, a restart,
// another stage, the title, a new request).
struct HintTicket {
    int request = 0;
    int stageLoads = 0;

    bool outdated(const Game& game) const;
};

// The game's wanted hint, if it has one in play: marks it as being searched
// for, and tells which request the search answers.
std::optional<HintTicket> takeWantedHint(Game& game);

// One hint's search: the game's state of play copied on the game's thread,
// searched on any thread, answered back on the game's thread. The player's
// game is never touched by the search itself, so the game goes on while it
// runs.
class HintSearch {
public:
    // The game's wanted hint, if it has one: copies the state of play and
    // marks the hint as being searched for.
    static std::optional<HintSearch> takeWanted(Game& game);

    // The search itself, on up to `threads` threads: reads only the copy.
    void run(unsigned threads, const HintLimits& limits);

    // Whether the game has moved on since the hint was asked for.
    bool outdated(const Game& game) const { return ticket_.outdated(game); }

    // Hands the answer to the game, unless it is outdated.
    void deliver(Game& game) const;

private:
    std::shared_ptr<StagePlayer> copy_;
    Hint answer_;
    HintTicket ticket_;
};

// Takes, runs and delivers the game's wanted hint at once on this thread, if
// it has one: the headless runner's way, so that a trace shows the answer.
// Only the state cap limits it, so that the answer never hangs on the
// machine's speed.
void runWantedHintNow(Game& game);
