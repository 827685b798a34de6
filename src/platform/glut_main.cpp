#include <cstdio>

#include <GL/freeglut.h>

#include "model/game.h"
#include "app/game_loop.h"
#include "platform/desktop_platform.h"
#include "platform/glut_callbacks.h"
#include "platform/gtk_dialogs.h"
#include "platform/gtk_menu.h"
#include "platform/gtk_session.h"
#include "platform/process_end.h"
#include "platform/run_place.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_gamepads.h"
#include "gl/scene_frame.h"
#include "solver/hint_worker.h"

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// GLUT gets no arguments of the user's: the game takes no options.
void startGlut()
{
    char programName[] = "tumbix";
    char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    glutInit(&argumentCount, arguments);
    // Closing the window returns from the main loop, so the game ends
    // through its own exit path.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
}

void createWindow()
{
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(kWindowWidth, kWindowHeight);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Tumbix");
    // A held key gives one press and one release.
    glutIgnoreKeyRepeat(1);
}

}  // namespace

int main()
{
    // Declared first so that it goes last: every channel is halted and every
    // chunk freed before the device closes.
    SdlAudio audio;
    GtkSession gtk;
    if (!audio.open()) {
        // A machine without a sound device still plays, silently.
        showMessageDialog(gtk, "Mix_OpenAudio", "初期化に失敗しました。");
        std::fprintf(stderr, "tumbix: no audio device (%s), playing without sound\n", audio.lastError());
    }
    startGlut();
    createWindow();

    const GameFolders folders = locateGameFolders(thisRunPlace());
    DesktopPlatform platform(audio, gtk, openDialogFolder(folders));
    Game game(platform, folders.data);
    game.drawn = true;
    usePlayerFolders(game, folders);
    platform.attach(game);
    SceneRenderer renderer;
    PopupMenu menu(gtk);
    SdlGamepads gamepads;
    HintWorker hints;
    DesktopSession session{game, renderer, menu, gamepads, hints};
    attachPopupMenu(session);

    initGame(game);
    initSceneGl();
    registerGameCallbacks(session);
    {
        const ProcessEnd savingAtAnyEnd(game);
        glutMainLoop();
    }
    onExit(game);
    return 0;
}
