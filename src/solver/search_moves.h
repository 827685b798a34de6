#pragma once

#include <array>
#include <string>
#include <vector>

class HeadlessPlatform;
struct Game;

// A move a search tries from a state of rest, with the camera in its
// starting view: a walk of one cell (which also pushes a green block or
// knocks on a red one) or a jump, by the walk key of its direction.
struct Move {
    unsigned char key;  // w +y, a +x, s -y, d -x
    bool jump;
};

inline constexpr std::array<Move, 8> kAllMoves = {{
    {'w', false},
    {'a', false},
    {'s', false},
    {'d', false},
    {'w', true},
    {'a', true},
    {'s', true},
    {'d', true},
}};

// As the recorded solutions write it: the key, after a "j" for a jump.
std::string moveName(Move move);

enum class MoveEnd {
    Rest,    // the ball and every block have come to rest
    Goal,    // the ball reached the goal
    NoRest,  // something was still moving when the move gave up
};

// What moves did besides where they ended, for the callers that ask: the
// key events with the tick they come before (counted as tumbix-sim counts
// them, from the first tick played), and whether any block fell.
struct MoveLog {
    int ticks = 0;                    // ticks played so far
    std::vector<std::string> events;  // "12 down w", as a tumbix-sim script line
    bool blockFell = false;
};

// Runs the game's ticks until the ball and the blocks are at rest.
MoveEnd settle(Game& game, HeadlessPlatform& platform, MoveLog* log = nullptr);

// Plays one move from a state of rest through the real key handlers and
// ticks, and leaves the game in walk mode.
MoveEnd play(Game& game, HeadlessPlatform& platform, Move move, MoveLog* log = nullptr);
