#pragma once

#include <cstdint>

struct Game;

// The game's tick period: the window arms each tick this long after the
// last, the page's pacer and the headless runners count their clocks in it.
inline constexpr uint32_t kTickMs = 10;

// Builds everything the first frame needs: settings, sounds, the empty grid,
// the ball mesh, and the title stage.
void initGame(Game& game);

// One game tick; settings changed since the last one are saved.
void onTimer(Game& game);

// At exit: writes the settings back (only once initGame has read them).
void onExit(Game& game);
