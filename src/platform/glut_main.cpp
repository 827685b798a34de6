#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <GL/freeglut.h>

#include "model/game.h"
#include "app/game_loop.h"
#include "platform/desktop_platform.h"
#include "platform/desktop_session.h"
#include "platform/glut_callbacks.h"
#include "platform/gtk_dialogs.h"
#include "platform/gtk_menu.h"
#include "platform/gtk_session.h"
#include "platform/process_end.h"
#include "platform/run_place.h"
#include "platform/sdl_audio.h"
#include "platform/scripted_run.h"
#include "platform/sdl_gamepads.h"
#include "gl/scene_frame.h"
#include "script/play_options.h"
#include "script/script_delivery.h"
#include "solver/hint_worker.h"

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

constexpr int kStatusRefused = 2;

// GLUT gets no arguments of the user's: the game reads its own.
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

// A scripted run plays the script's events, or none for a bare screenshot,
// on the platform's script clock.
std::optional<ScriptedRun> scriptedRunFor(PlayOptions& options, DesktopPlatform& platform)
{
    if (!options.scripted()) {
        return std::nullopt;
    }
    platform.followScript();
    return ScriptedRun{ScriptPlayer(options.script.value_or(std::vector<SimEvent>())), options.screenshot,
                       [&platform](uint32_t milliseconds) { platform.moveScriptClock(milliseconds); },
                       platform.dialogAnswers()};
}

}  // namespace

int main(int argc, char** argv)
{
    PlayOptionsRead read = readPlayOptions({argv + 1, argv + argc});
    if (read.error) {
        std::fprintf(stderr, "tumbix: %s\n", read.error->c_str());
        return kStatusRefused;
    }
    PlayOptions& options = read.options;
    // Declared first so that it goes last: every channel is halted and every
    // chunk freed before the device closes.
    SdlAudio audio;
    GtkSession gtk;
    if (!audio.open()) {
        // A machine without a sound device still plays, silently.
        showMessageDialog(gtk, "Mix_OpenAudio", "初期化に失敗しました。\nNo sound device \u2014 playing without sound");
        std::fprintf(stderr, "tumbix: no audio device (%s), playing without sound\n", audio.lastError());
    }
    startGlut();
    createWindow();

    const GameFolders folders = locateGameFolders(thisRunPlace());
    DesktopPlatform platform(audio, gtk, openDialogFolder(folders));
    Game game(platform, folders.data);
    game.drawn = true;
    usePlayerFolders(game, folders);
    SceneRenderer renderer;
    PopupMenu menu(gtk);
    SdlGamepads gamepads;
    HintWorker hints;
    std::optional<ScriptedRun> script = scriptedRunFor(options, platform);
    DesktopSession session{game, renderer, menu, gamepads, hints, script ? &*script : nullptr};
    platform.attach(session);

    initGame(game);
    if (options.openFile) {
        openFromFileMenu(game, platform.dialogAnswers(), options.openFile);
    }
    initSceneGl();
    registerGameCallbacks(session);
    {
        const ProcessEnd savingAtAnyEnd(game);
        glutMainLoop();
    }
    onExit(game);
    return script ? script->exitStatus : 0;
}
