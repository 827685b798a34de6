#pragma once

class DesktopPlatform;
class PopupMenu;
class HintWorker;
class SdlGamepads;
struct Game;
struct SceneRenderer;
struct ScriptedRun;

// What the window's callbacks work on; it outlives GLUT's main loop.
struct DesktopSession {
    Game& game;
    SceneRenderer& renderer;
    PopupMenu& menu;
    SdlGamepads& gamepads;
    HintWorker& hints;
    DesktopPlatform& platform;
    ScriptedRun* script = nullptr;  // set while a script plays the game
};

// Reshape, display, the pop-up menu on the right button (opened when the
// button comes up), key down, key up, special key, then the first tick and
// the polling of the controllers and the hint's search. A scripted run gets
// reshape, display and its ticks alone: the script is its only player.
void registerGameCallbacks(DesktopSession& session);

// The next game tick, 10 ms from now.
void armTick(DesktopSession& session);
