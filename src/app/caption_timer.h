#pragma once

struct Game;

// How long the stage caption shows once a stage starts: three seconds.
inline constexpr int kCaptionTicks = 300;

// Once per tick: starts the caption when a stage has been built since the
// last tick (a new stage, a restart, a fall out of the world), and counts it
// down otherwise. The title and the ending show none.
void advanceCaption(Game& game);
