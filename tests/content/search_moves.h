#pragma once

#include <array>
#include <string_view>

class HeadlessPlatform;
struct Game;

// The moves a search tries from a state of rest, with the camera in its
// starting view: a walk of one cell (which also pushes a green block or
// knocks on a red one) or a jump, in each of the four directions.
enum class Move { WalkW, WalkA, WalkS, WalkD, JumpW, JumpA, JumpS, JumpD };

inline constexpr std::array<Move, 8> kAllMoves = {Move::WalkW, Move::WalkA, Move::WalkS, Move::WalkD,
                                                  Move::JumpW, Move::JumpA, Move::JumpS, Move::JumpD};

std::string_view moveName(Move move);
bool isJump(Move move);

enum class MoveEnd {
    Rest,       // the ball and every block have come to rest
    Goal,       // the ball reached the goal
    NoRest,     // something was still moving when the move gave up
};

// Runs the game's ticks until the ball and the blocks are at rest.
MoveEnd settle(Game& game, HeadlessPlatform& platform);

// Plays one move from a state of rest through the real key handlers and
// ticks, and leaves the game in walk mode.
MoveEnd play(Game& game, HeadlessPlatform& platform, Move move);
