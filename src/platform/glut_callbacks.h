#pragma once

class PopupMenu;
class HintWorker;
class SdlGamepads;
struct Game;
struct SceneRenderer;

// What the window's callbacks work on; it outlives GLUT's main loop.
struct DesktopSession {
    Game& game;
    SceneRenderer& renderer;
    PopupMenu& menu;
    SdlGamepads& gamepads;
    HintWorker& hints;
};

// The pop-up menu on the right button, opened when the button comes up.
void attachPopupMenu(DesktopSession& session);

// Reshape, display, key down, key up, special key, then the first tick and
// the polling of the controllers and the hint's search.
void registerGameCallbacks(DesktopSession& session);

// The next game tick, 10 ms from now.
void armTick(Game& game);
