#pragma once

struct Game;
class HeadlessPlatform;

// Plays one tick as the window does: the virtual clock moves on by a tick,
// the tick runs, then the frame's own changes to the game. Every headless
// runner ticks through here, since a runner that left out the frame's part
// would walk differently from the window (the walk keys read the camera's
// quadrant, which the frame sets).
void playHeadlessTick(Game& game, HeadlessPlatform& platform);
