// The frame under the window system's real GL (Mesa's software renderer
// under Xvfb in scripts/bench): ms per onDisplay, finished, and the draw
// calls it makes, on the densest view the culling allows, on shipped
// scenes and on the slowest of the shipped stages' views. With
// --screenshots DIR it first writes each scene's picture as a PPM, so that
// a change to the drawing can be checked against the old one.
#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "frame_scenes.h"
#include "frame/frame_window.h"
#include "gl/scene_frame.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Draw calls of the frame: arrays and immediate-mode primitives alike.
int64_t drawCalls = 0;
std::filesystem::path screenshotFile;

void swapBuffers()
{
    if (!screenshotFile.empty()) {
        const std::vector<unsigned char> pixels = backBufferPixels(kWidth, kHeight);
        std::ofstream out(screenshotFile, std::ios::binary);
        out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
        for (int row = kHeight - 1; row >= 0; --row) {
            out.write(reinterpret_cast<const char*>(pixels.data()) + static_cast<size_t>(row) * kWidth * 3, kWidth * 3);
        }
    }
    glutSwapBuffers();
}

void benchFrame(benchmark::State& state, FrameScene scene, bool culling)
{
    BenchGame bench(benchGameFolder());
    scene.build(bench);
    SceneRenderer renderer;
    renderer.faceCulling = culling;
    int64_t calls = 0;
    for (auto _ : state) {
        drawCalls = 0;
        onDisplay(bench.game, renderer, swapBuffers);
        glFinish();
        calls = drawCalls;
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
}

// Every fragment the frame rasterizes, hidden or not: with the depth test
// off, each one passes and is counted.
int64_t fragmentsRasterized(const FrameScene& scene)
{
    BenchGame bench(benchGameFolder());
    scene.build(bench);
    SceneRenderer renderer;
    GLuint query = 0;
    glGenQueries(1, &query);
    glDisable(GL_DEPTH_TEST);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    onDisplay(bench.game, renderer, glutSwapBuffers);
    glEndQuery(GL_SAMPLES_PASSED);
    glEnable(GL_DEPTH_TEST);
    GLuint fragments = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &fragments);
    glDeleteQueries(1, &query);
    return fragments;
}

// A software renderer's frame takes the time of the fragments it
// rasterizes, so the view with the most stands for the slowest; counting
// them, unlike timing, finds the same view whatever else the machine does.
struct SlowestView {
    FrameScene scene{"no_shipped_view", [](BenchGame&) {}};
    int64_t fragments = -1;
};

SlowestView slowestShippedView()
{
    SlowestView slowest;
    for (const FrameScene& view : shippedViews()) {
        const int64_t fragments = fragmentsRasterized(view);
        if (fragments > slowest.fragments) {
            slowest = {view, fragments};
        }
    }
    return slowest;
}

void benchSlowestShippedView(benchmark::State& state, SlowestView view)
{
    benchFrame(state, view.scene, true);
    state.SetLabel(view.scene.name);
    state.counters["fragments"] = static_cast<double>(view.fragments);
}

void writeScreenshots(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const FrameScene& scene : frameScenes()) {
        BenchGame bench(benchGameFolder());
        scene.build(bench);
        SceneRenderer renderer;
        screenshotFile = folder / (scene.name + ".ppm");
        onDisplay(bench.game, renderer, swapBuffers);
    }
    screenshotFile.clear();
}

}  // namespace

extern "C" {
void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void __real_glBegin(GLenum mode);

void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    ++drawCalls;
    __real_glDrawArrays(mode, first, count);
}

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    ++drawCalls;
    __real_glDrawElements(mode, count, type, indices);
}

void __wrap_glBegin(GLenum mode)
{
    ++drawCalls;
    __real_glBegin(mode);
}
}

int main(int argc, char** argv)
{
    std::filesystem::path screenshots;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshots") == 0) {
            screenshots = argv[i + 1];
            std::memmove(argv + i, argv + i + 2, sizeof(char*) * static_cast<size_t>(argc - i - 1));
            argc -= 2;
            break;
        }
    }
    openFrameWindow(argc, argv, kWidth, kHeight, "Tumbix frame benchmark");
    if (!screenshots.empty()) {
        writeScreenshots(screenshots);
    }
    for (const FrameScene& scene : frameScenes()) {
        benchmark::RegisterBenchmark(("frame/" + scene.name).c_str(), benchFrame, scene, true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("frame/slowest_shipped_view", benchSlowestShippedView, slowestShippedView())
        ->Unit(benchmark::kMillisecond);
    // The densest view with every face drawn, as before the culling.
    const FrameScene densest = frameScenes().front();
    benchmark::RegisterBenchmark(("frame/" + densest.name + "_unculled").c_str(), benchFrame, densest, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
