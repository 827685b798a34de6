#pragma once

#include <set>

#include "web/key_names.h"

struct Game;

// The character keys held down on the page. A key let go while the page had
// no focus sends the page no release, so on losing focus every held key is
// let go at once, and the browser's late release of one is then ignored.
class HeldKeys {
public:
    // A press or release from the browser, handed to the game.
    void deliver(Game& game, bool pressed, GameKey key);

    void releaseAll(Game& game);

private:
    std::set<int> held_;
};
