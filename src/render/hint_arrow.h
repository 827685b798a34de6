#pragma once

#include <vector>

#include "render/triangle.h"

struct Game;

// The hint's arrow in the ball's horizontal plane, filling the next cell
// along the hinted move: a shaft from the ball's cell's border and a head
// at the next cell's far border; a jump has a second head behind the first. None while no move is
// shown or during the goal sequence.
std::vector<Triangle> hintArrow(const Game& game);
