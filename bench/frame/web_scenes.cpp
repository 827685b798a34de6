// The frame benchmark's scenes drawn by the page's WebGL renderer, one per
// load: the scene the address names after its '#', so that the browser test
// can set each picture beside the desktop's.
#include <string>

#include <emscripten.h>

#include "bench_world.h"
#include "frame_scenes.h"
#include "web/page_calls.h"
#include "web/webgl_context.h"
#include "render/frame_state.h"
#include "webgl/webgl_scene.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

}  // namespace

int main()
{
    const std::string wanted = emscripten_run_script_string("decodeURIComponent(location.hash.slice(1))");
    static BenchGame bench(benchGameFolder());
    static WebGlScene scene;
    if (!openWebGl() || !scene.create()) {
        pageShowMessage("WebGL", "WebGL を使えません。");
        return 0;
    }
    for (const FrameScene& frame : frameScenes()) {
        if (frame.name == wanted) {
            frame.build(bench);
            scene.reshape(kWidth, kHeight);
            // As the desktop's frame does: its own state changes, then the picture.
            advanceFrameState(bench.game);
            scene.draw(bench.game);
            pageFrameDrawn(0, static_cast<int>(bench.game.state), bench.game.currentStage, 0.0);
            return 0;
        }
    }
    pageShowMessage("", ("no scene " + wanted).c_str());
    return 0;
}
