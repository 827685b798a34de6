#pragma once

struct Game;

// The pixels of a left-button drag that make one camera step, as one press
// of an arrow key does.
inline constexpr int kDragPixelsPerStep = 12;

// The left button held and moved by dx, dy pixels since the last report, in
// play: across turns the camera as Left and Right do, up and down tilts it as
// Up and Down do, one step for each kDragPixelsPerStep; pixels short of a
// step carry over to the next report.
void onMouseDrag(Game& game, int dx, int dy);

// The left button pressed or let go: a new drag starts from nothing.
void onMouseDragEnd(Game& game);

// Wheel notches, in play: away from the player brings the camera nearer as
// ',' does, toward the player moves it farther as '.' does, one a notch.
void onMouseWheel(Game& game, int notchesAway);
