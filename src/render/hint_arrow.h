#pragma once

#include <vector>

#include "render/material.h"
#include "render/triangle.h"

struct Game;

// The arrow's colour, drawn unlit so that it reads the same from every side.
inline constexpr Rgb kHintArrowColour{1.0f, 0.75f, 0.0f};

// The hint's arrow in the ball's horizontal plane, filling the next cell
// along the hinted move: a shaft from the ball's cell's border and a head
// at the next cell's far border; a jump has a second head behind the first. None while no move is
// shown or during the goal sequence.
std::vector<Triangle> hintArrow(const Game& game);
