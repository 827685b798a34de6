#include "render/frame_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/ball_shadow.h"
#include "render/block_marks.h"
#include "render/cube_geometry.h"
#include "render/frame_state.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

namespace {

constexpr float kHalf = static_cast<float>(kDrawnHalfSize);

// A stage of the layers (top first) with the ball placed at position and
// the frame's state moved on, as a frame finds it.
struct OverlayStage : Scenario {
    OverlayStage(const std::vector<std::string>& layers, Vec3f ball)
    {
        loadStage(stageRows(layers));
        game.ball.position = ball;
        advanceFrameState(game);
    }
};

// Two columns: x 0 has its floor in layer 2, x 1 a step in layer 1 on it.
const std::vector<std::string> kStep = {"..", ".#", "##"};

TEST(BallShadow, LiesOnTheTopFaceOfTheHighestBlockBelowTheBall)
{
    struct Case {
        const char* name;
        Vec3f ball;
        float faceZ;  // the top face the shadow lies on; up is -z
    };
    for (const Case c :
         {Case{"resting on the floor", {0, 0, 2.5f}, 4.0f - kHalf},
          Case{"high above the floor", {0, 0, -3.0f}, 4.0f - kHalf}, Case{"over the step", {2, 0, 0.5f}, 2.0f - kHalf},
          Case{"between cells, nearer the step", {1.2f, 0, 0.0f}, 2.0f - kHalf}}) {
        SCOPED_TRACE(c.name);
        OverlayStage s(kStep, c.ball);
        const std::optional<BallShadow> shadow = ballShadow(s.game);
        ASSERT_TRUE(shadow);
        EXPECT_NEAR(shadow->centre.z, c.faceZ, 0.05f) << "just above the face";
        EXPECT_LT(shadow->centre.z, c.faceZ) << "on the eye's side of the face";
        EXPECT_EQ(shadow->centre.x, c.ball.x);
        EXPECT_EQ(shadow->centre.y, c.ball.y);
    }
}

TEST(BallShadow, NoneWithNothingBelowTheBall)
{
    struct Case {
        const char* name;
        Vec3f ball;
    };
    for (const Case c : {Case{"beside the grid", {8, 0, 0}}, Case{"below the floor", {0, 0, 6.0f}}}) {
        SCOPED_TRACE(c.name);
        OverlayStage s(kStep, c.ball);
        EXPECT_FALSE(ballShadow(s.game));
    }
}

TEST(BallShadow, TheDiscIsAFanAroundItsCentreInItsPlane)
{
    const std::vector<Triangle> disc = discTriangles({1, 2, 3}, 0.5f);
    ASSERT_FALSE(disc.empty());
    for (const Triangle& triangle : disc) {
        EXPECT_EQ(triangle[0], (Vec3f{1, 2, 3}));
        for (const Vec3f& corner : triangle) {
            EXPECT_EQ(corner.z, 3.0f);
            EXPECT_LE(std::hypot(corner.x - 1.0f, corner.y - 2.0f), 0.5f + 1e-6f);
        }
    }
}

// The lines of a block's marks, counted, and where they lie.
struct Marks {
    size_t lines = 0;
    bool outsideFaces = true;  // every point on or past a face of the drawn block
    bool bottomFree = true;    // none on the bottom face, which only shows from below
};

Marks marksOf(const Cell& cell)
{
    const std::vector<Vec3f> points = blockMarkLines(cell);
    Marks marks{points.size() / 2};
    for (const Vec3f& p : points) {
        const Vec3f d = p - cell.centre;
        const float farthest = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
        marks.outsideFaces = marks.outsideFaces && farthest > kHalf;
        marks.bottomFree = marks.bottomFree && d.z <= kHalf;
    }
    return marks;
}

TEST(BlockMarks, TellEachKindAndTheKnockWithoutColour)
{
    Cell plain;
    plain.occupied = 1;
    plain.centre = {4, 4, 4};
    Cell red = plain;
    red.hitsLeft = 2;
    Cell knocked = red;
    knocked.hitsLeft = 1;
    Cell green = plain;
    green.pushable = 1;
    Cell blue = plain;
    blue.elevator = 1;

    EXPECT_EQ(marksOf(plain).lines, 0u);
    std::vector<size_t> counts;
    for (const Cell& cell : {red, knocked, green, blue}) {
        const Marks marks = marksOf(cell);
        EXPECT_GT(marks.lines, 0u);
        EXPECT_TRUE(marks.outsideFaces);
        EXPECT_TRUE(marks.bottomFree);
        counts.push_back(marks.lines);
    }
    EXPECT_GT(counts[1], counts[0]) << "a knocked red block shows more than an untouched one";
    // The kinds differ in shape, not only in colour: no two patterns alike.
    std::vector<std::vector<Vec3f>> patterns;
    for (const Cell& cell : {red, knocked, green, blue}) {
        patterns.push_back(blockMarkLines(cell));
    }
    for (size_t i = 0; i < patterns.size(); ++i) {
        for (size_t j = i + 1; j < patterns.size(); ++j) {
            EXPECT_NE(patterns[i], patterns[j]) << i << " and " << j;
        }
    }
}

const FlatBatch* batchWith(const std::vector<FlatBatch>& batches, FlatBatch::Shape shape, float alpha)
{
    const auto found = std::find_if(batches.begin(), batches.end(), [&](const FlatBatch& b) {
        return b.shape == shape && std::abs(b.alpha - alpha) < 1e-6f;
    });
    return found == batches.end() ? nullptr : &*found;
}

TEST(FrameOverlay, ShadesTopFacesByTheirLayersBelowTheHighest)
{
    // The step's top lies in layer 1, the floor's open top in layer 2: one
    // layer down, one shade; the step itself is the highest and unshaded.
    OverlayStage s(kStep, {0, 0, 2.5f});
    const std::vector<FlatBatch> batches = frameOverlay(s.game);
    const FlatBatch* oneDown = batchWith(batches, FlatBatch::Shape::Triangles, 0.1f);
    ASSERT_TRUE(oneDown);
    EXPECT_EQ(oneDown->points.size(), 6u) << "the floor's one open top, two triangles";
    for (const Vec3f& p : oneDown->points) {
        EXPECT_LT(p.z, 4.0f - kHalf);
        EXPECT_GT(p.z, 4.0f - kHalf - 0.05f);
    }
}

TEST(FrameOverlay, EdgesRunWhereATopFaceMeetsEmptySpace)
{
    // Two blocks side by side in one layer: each top face has three open
    // sides, the one they share is closed.
    OverlayStage s({"..", "##"}, {0, 0, 0.5f});
    const std::vector<FlatBatch> batches = frameOverlay(s.game);
    const auto edges = std::find_if(batches.begin(), batches.end(), [](const FlatBatch& b) {
        return b.shape == FlatBatch::Shape::Lines && b.colour == Rgb{1.0f, 1.0f, 1.0f};
    });
    ASSERT_NE(edges, batches.end());
    EXPECT_EQ(edges->points.size(), 2u * 6u);
    for (size_t i = 0; i < edges->points.size(); i += 2) {
        const float midX = (edges->points[i].x + edges->points[i + 1].x) / 2.0f;
        EXPECT_FALSE(std::abs(midX - 1.0f) < 0.1f) << "no edge on the shared side at x 1";
    }
}

TEST(FrameOverlay, NoneOnTheTitleOrTheEnding)
{
    for (const GameState state : {GameState::Title, GameState::Ending}) {
        OverlayStage s(kStep, {0, 0, 2.5f});
        s.game.state = state;
        EXPECT_TRUE(frameOverlay(s.game).empty());
    }
}

TEST(FrameOverlay, NoBatchIsEmpty)
{
    // No red, green or blue block: the marks' batch is left out, not drawn empty.
    OverlayStage s(kStep, {0, 0, 2.5f});
    for (const FlatBatch& batch : frameOverlay(s.game)) {
        EXPECT_FALSE(batch.points.empty());
    }
}

TEST(FlatMaterial, LightsToItsColourUnderTheSceneAmbientAndTheLight)
{
    const Material m = flatMaterial({0.6f, 0.3f, 0.0f}, 0.5f);
    // Scene ambient 0.2 and the light's ambient 1 on the ambient colour.
    EXPECT_FLOAT_EQ(1.2f * m.ambient[0], 0.6f);
    EXPECT_FLOAT_EQ(1.2f * m.ambient[1], 0.3f);
    EXPECT_EQ(m.diffuse[0] + m.diffuse[1] + m.diffuse[2], 0.0f) << "no term that hangs on the normal";
    EXPECT_EQ(m.specular[0] + m.specular[1] + m.specular[2], 0.0f);
    EXPECT_EQ(m.diffuse[3], 0.5f) << "lit alpha is the diffuse alpha";
}

}  // namespace
