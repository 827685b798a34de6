#pragma once

#include <memory>
#include <optional>

#include "model/hint.h"

struct Game;
struct StagePlayer;

// The most states of rest a hint's search tries before it gives up.
inline constexpr size_t kHintMaxStates = 100000;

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
    void run(unsigned threads);

    // Hands the answer to the game, unless the player has moved on since.
    void deliver(Game& game) const;

private:
    std::shared_ptr<StagePlayer> copy_;
    Hint answer_;
};

// Takes, runs and delivers the game's wanted hint at once on this thread, if
// it has one: the headless runner's way, so that a trace shows the answer.
void runWantedHintNow(Game& game);
