#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/directions.h"
#include "render/ball_colour.h"
#include "render/direction_arrow.h"
#include "unit/render/render_expect.h"

namespace {

struct PhaseCase {
    int32_t frameCounter;
    int phase;
};

class BlinkPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(BlinkPhases, RunAnEightyFrameCycleThatSurvivesTheCounterWrapping)
{
    EXPECT_EQ(blinkPhase(GetParam().frameCounter), GetParam().phase);
}

INSTANTIATE_TEST_SUITE_P(Counters, BlinkPhases,
                         ::testing::Values(PhaseCase{0, 0}, PhaseCase{39, 39}, PhaseCase{40, 40}, PhaseCase{79, 79},
                                           PhaseCase{80, 0}, PhaseCase{161, 1},
                                           // 2^31 - 1 and the wrapped 2^31 are neighbours in the cycle.
                                           PhaseCase{std::numeric_limits<int32_t>::max(), 47},
                                           PhaseCase{std::numeric_limits<int32_t>::min(), 48},
                                           PhaseCase{-1, 15}));

TEST(ArrowShown, BlinksFortyFramesOnAndFortyOffAndHidesDuringTheGoal)
{
    EXPECT_TRUE(arrowShown(0, 0));
    EXPECT_TRUE(arrowShown(39, 0));
    EXPECT_FALSE(arrowShown(40, 0));
    EXPECT_FALSE(arrowShown(79, 0));
    EXPECT_FALSE(arrowShown(0, 1));
    EXPECT_FALSE(arrowShown(10, 200));
}

struct ArrowCase {
    int viewQuadrant;
    Vec3f tip;
    Vec3f second;
    Vec3f third;
};

class DirectionArrows : public ::testing::TestWithParam<ArrowCase> {};

const Vec3f kBall{2.0f, 4.0f, -1.0f};

TEST_P(DirectionArrows, PointAlongTheCameraQuadrantOutsideTheBall)
{
    const ArrowCase& c = GetParam();
    const auto arrow = directionArrow(kBall, c.viewQuadrant);
    ASSERT_TRUE(arrow.has_value());
    expectVecFloatEq((*arrow)[0], c.tip);
    expectVecFloatEq((*arrow)[1], c.second);
    expectVecFloatEq((*arrow)[2], c.third);
    for (const Vec3f& corner : *arrow) {
        const Vec3f offset = corner - kBall;
        EXPECT_GT(std::sqrt(dot(offset, offset)), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, DirectionArrows,
    ::testing::Values(ArrowCase{kViewPlusY, {2, 5, -1}, {2.4f, 4.8f, -1}, {1.6f, 4.8f, -1}},
                      ArrowCase{kViewMinusY, {2, 3, -1}, {2.4f, 3.2f, -1}, {1.6f, 3.2f, -1}},
                      ArrowCase{kViewPlusX, {3, 4, -1}, {2.8f, 4.4f, -1}, {2.8f, 3.6f, -1}},
                      ArrowCase{kViewMinusX, {1, 4, -1}, {1.2f, 4.4f, -1}, {1.2f, 3.6f, -1}}));

TEST(DirectionArrow, IsLeftOutForAQuadrantOutsideOneToFour)
{
    EXPECT_FALSE(directionArrow(kBall, 0).has_value());
    EXPECT_FALSE(directionArrow(kBall, 5).has_value());
}

struct BallColourCase {
    std::string name;
    int goalTimer;
    int jumpMode;
    int phase;
    Rgb ambient;
    Rgb diffuse;
    float shininess;
};

class BallColours : public ::testing::TestWithParam<BallColourCase> {};

TEST_P(BallColours, DependOnTheGoalSequenceThenJumpMode)
{
    const BallColourCase& c = GetParam();
    Material material = kInitialSharedMaterial;
    setLineMaterial(material);
    setBallMaterial(material, c.goalTimer, c.jumpMode, c.phase);
    expectRgbFloatEq(material.ambient, c.ambient);
    expectRgbFloatEq(material.diffuse, c.diffuse);
    EXPECT_FLOAT_EQ(material.shininess, c.shininess);
    // The ball never writes alphas or specular: it is lit with what the
    // line colour left.
    EXPECT_EQ(material.ambient[3], 1.0f);
    EXPECT_EQ(material.diffuse[3], 1.0f);
    EXPECT_EQ(material.specular, (std::array<float, 4>{0.7f, 0.6f, 0.6f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    States, BallColours,
    ::testing::Values(
        BallColourCase{"red", 0, 0, 12, {0.1745f, 0.01175f, 0.01175f}, {0.61424f, 0.04136f, 0.04136f}, 76.8f},
        BallColourCase{"goalHalfway", 100, 0, 0, {0.4245f, 0.36175f, 0.46175f}, {0.61424f, 0.39136f, 0.49136f}, 88.3f},
        BallColourCase{"goalEndWinsOverJumpMode", 200, 1, 10, {0.6745f, 0.71175f, 0.91175f},
                       {0.61424f, 0.74136f, 0.94136f}, 99.8f},
        BallColourCase{"jumpPulseStart", 0, 1, 0, {0.0745f, 0.01175f, 0.11175f}, {0.01424f, 0.04136f, 0.14136f}, 76.8f},
        BallColourCase{"jumpPulseTop", 0, 1, 79, {0.0745f, 0.80175f, 0.90175f}, {0.01424f, 0.83136f, 0.93136f}, 76.8f},
        BallColourCase{"onlyJumpModeOneCounts", 0, 2, 79, {0.1745f, 0.01175f, 0.01175f},
                       {0.61424f, 0.04136f, 0.04136f}, 76.8f}),
    [](const ::testing::TestParamInfo<BallColourCase>& info) { return info.param.name; });

TEST(SharedMaterial, CarriesUntouchedSlotsFromOneWriterToTheNext)
{
    Material material = kInitialSharedMaterial;
    // Before any frame the ball is lit with the initial specular colour.
    setBallMaterial(material, 0, 0, 0);
    EXPECT_EQ(material.specular, kInitialSharedMaterial.specular);

    setTitleCursorMaterial(material);
    EXPECT_EQ(material.specular, (std::array<float, 4>{1, 1, 1, 1}));
    setArrowMaterial(material);
    EXPECT_EQ(material.specular, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(material.ambient, (std::array<float, 4>{1, 1, 1, 1}));

    setLineMaterial(material);
    EXPECT_EQ(material.ambient, (std::array<float, 4>{1, 1, 0, 1}));
    EXPECT_EQ(material.diffuse, (std::array<float, 4>{1, 1, 0, 1}));
    EXPECT_EQ(material.shininess, 76.8f);
}

}  // namespace
