#pragma once

struct Game;

// The stage chooser on the title. It lists every stage of the list with its
// world, name, par, best and a mark for solved; the stages past the
// furthest reached are shown locked. The furthest reached is the saved
// stage, or the one after the last solved stage when that lies further on.
void openChooser(Game& game);

// Keys on the title while the chooser is open: Up and Down move the
// selection over the stages that may be played, Enter plays the selected
// one as the campaign would, Escape or Tab closes. True when the chooser
// was open and took the key.
bool chooserKeyDown(Game& game, unsigned char key);
bool chooserSpecialKey(Game& game, int key);
