#pragma once

#include <optional>
#include <string_view>

struct Game;

// A key in the form the game's handlers take it: a character, or one of the
// window system's special key codes (the arrows).
struct GameKey {
    bool special;
    int code;
};

// The game's key for a browser key name ("w", "Enter", "ArrowLeft"); none
// for keys the game does not take.
std::optional<GameKey> gameKeyFor(std::string_view keyName);

// Hands a press or a release to the game's handlers; a special key counts
// only when pressed.
void deliverKey(Game& game, bool pressed, GameKey key);
