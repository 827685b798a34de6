#pragma once

#include <optional>

#include "solver/hint_search.h"

struct Game;

// The page's hints: the game's wanted hint is searched for in the hint
// worker (page_library.js), never on the page's thread, from a copy of the
// state of play; a search the game has moved on from is stopped, and its
// answer never shown.
class PageHints {
public:
    // After each frame's ticks: stops an outdated search, then starts the
    // wanted one, if any.
    void serve(Game& game);

    // The worker's answer to the search running.
    void answer(Game& game, int code);

private:
    std::optional<HintTicket> running_;
};
