// Leaving out the block faces turned from the eye, and those no gap between
// blocks can show, must not change the picture: every bench scene, the
// densest and the worst grid, and every shipped stage at several camera
// angles is drawn by the game's own GL code with culling off and on, and the
// two pictures may differ only where a silhouette edge's depth tie went the
// other way.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input.h"
#include "bench_world.h"
#include "frame/frame_scenes.h"
#include "frame/frame_window.h"
#include "render/frame_state.h"
#include "gl/scene_frame.h"
#include "soak/stage_collection.h"
#include "worst_grid.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Pixels on a silhouette where two faces meet at the same depth: which one
// wins the GL_LEQUAL test depends on which was drawn last, and culling
// changes that for a few of them.
constexpr int64_t kSilhouetteTiePixels = 50;

using Picture = std::vector<unsigned char>;

Picture picture;

void readPicture() { picture = backBufferPixels(kWidth, kHeight); }

Picture drawn(const Game& game, bool culling)
{
    SceneRenderer renderer;
    renderer.faceCulling = culling;
    drawFrame(game, renderer, readPicture);
    return picture;
}

int64_t differingPixels(const Picture& a, const Picture& b)
{
    int64_t count = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
    return count;
}

int64_t litPixels(const Picture& a)
{
    int64_t count = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        count += a[i] != 0 || a[i + 1] != 0 || a[i + 2] != 0;
    }
    return count;
}

std::vector<FrameScene> scenes()
{
    std::vector<FrameScene> all = frameScenes();
    addTurnedScenes(all, "densest", densestStage());
    addTurnedScenes(all, "worst_grid", worstGridStage());
    const std::vector<FrameScene> views = shippedViews();
    all.insert(all.end(), views.begin(), views.end());
    return all;
}

TEST(FaceCulling, ChangesOnlySilhouetteTiesInEveryScene)
{
    const std::vector<FrameScene> all = scenes();
    ASSERT_GE(all.size(), 100u) << "the shipped stages are missing";
    for (const FrameScene& scene : all) {
        BenchGame bench(benchGameFolder());
        scene.build(bench);
        advanceFrameState(bench.game);
        const Picture whole = drawn(bench.game, false);
        const Picture culled = drawn(bench.game, true);
        EXPECT_GT(litPixels(whole), 0) << scene.name << " drew nothing";
        EXPECT_LE(differingPixels(whole, culled), kSilhouetteTiePixels) << scene.name;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    openFrameWindow(argc, argv, kWidth, kHeight, "Tumbix face culling test");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
