#pragma once

#include <array>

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
    ScriptedRun* script = nullptr;  // set while a script plays the game
    bool fullscreen = false;        // what the window was last told
    std::array<int, 2> dragFrom{};  // where the mouse was at the last press or motion
};
