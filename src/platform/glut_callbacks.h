#pragma once

class PopupMenu;
class SdlGamepads;
struct Game;
struct SceneRenderer;

// What the window's callbacks work on; it outlives GLUT's main loop.
struct DesktopSession {
    Game& game;
    SceneRenderer& renderer;
    PopupMenu& menu;
    SdlGamepads& gamepads;
};

// The pop-up menu on the right button, opened when the button comes up.
void attachPopupMenu(DesktopSession& session);

// Reshape, display, key down, key up, special key, then the first tick and
// the controllers' polling.
void registerGameCallbacks(DesktopSession& session);

// The next game tick, 10 ms from now.
void armTick(Game& game);
