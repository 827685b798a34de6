#pragma once

struct Game;

// Builds everything the first frame needs: settings, sounds, the empty grid,
// the ball mesh, and the title stage.
void initGame(Game& game);

// One 10 ms game tick; settings changed since the last one are saved.
void onTimer(Game& game);

// At exit: writes the settings back (only once initGame has read them).
void onExit(Game& game);
