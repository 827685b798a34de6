#pragma once

#include <optional>
#include <string>

struct Game;

// The farthest a block's centre may stray from its grid position on one
// axis: a whole cell (2 units) plus the overshoot of the move that crosses.
inline constexpr float kCentreReach = 2.2f;

// The first broken invariant of the world the game relies on, described for
// a person; nothing when all hold. Checked after a whole tick.
std::optional<std::string> findViolation(const Game& game);
