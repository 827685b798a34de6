#pragma once

class PopupMenu;
struct Game;
struct SceneRenderer;

// What the window's callbacks work on; it outlives GLUT's main loop.
struct DesktopSession {
    Game& game;
    SceneRenderer& renderer;
    PopupMenu& menu;
};

// The pop-up menu on the right button, opened when the button comes up.
void attachPopupMenu(DesktopSession& session);

// Reshape, display, key down, key up, special key, then the first tick.
void registerGameCallbacks(DesktopSession& session);

// The next game tick, 10 ms from now.
void armTick(Game& game);
