#pragma once

struct Game;

// The ball's one collision step against the eight cells around
// ball.gridVertex(): reflects the candidate's velocity off the nearest block
// hit and applies a strike's reaction (red hits, green pushes, stop sound).
void collideBall(Game& game);
