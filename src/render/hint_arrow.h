#pragma once

#include <array>
#include <vector>

#include "model/vec3f.h"

struct Game;

using Triangle = std::array<Vec3f, 3>;

// The hint's arrow in the ball's horizontal plane: a shaft from just outside
// the ball and a head at the next cell's centre, pointing along the hinted
// move; a jump has a second head behind the first. None while no move is
// shown or during the goal sequence.
std::vector<Triangle> hintArrow(const Game& game);
