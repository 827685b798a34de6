#pragma once

#include <optional>

#include "web/canvas_point.h"
#include "web/held_keys.h"
#include "web/key_names.h"

struct Game;

// A screen direction a finger swiped in.
enum class Swipe { Up, Down, Left, Right };

// Taps and swipes on the canvas, turned into the keys the game already
// takes, so that touch play goes through the very inputs key play does: on
// the title a tap starts the entry tapped and a swipe moves the selection as
// the arrows do; in play a swipe walks one cell as a walk key held until the
// ball has left its cell does, and a tap on the ball switches jump mode as x
// does.
class TouchPlay {
public:
    void tap(Game& game, CanvasPoint point);
    void swipe(Game& game, HeldKeys& keys, Swipe direction);
    // After each tick: the swipe's key is let go once its step is under way.
    void afterTick(Game& game, HeldKeys& keys);

private:
    struct SwipeWalk {
        GameKey key;
        int startCell;
        int ticks;
    };
    std::optional<SwipeWalk> walk_;
};
