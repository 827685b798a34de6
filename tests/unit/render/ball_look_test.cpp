/*
 * Checks how the ball, its direction arrow and the line and cursor colours look, from plain values
 * and without drawing. A frame counter folds into a phase from 0 to 79; a phase in that range
 * decides whether the arrow shows and how far the jump-mode pulse has risen. The material setters
 * write into one shared Material, and the ball's setter leaves some slots alone, so the result
 * depends on which setter ran before it.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/directions.h"
#include "render/ball_colour.h"
#include "render/direction_arrow.h"
#include "unit/render/render_expect.h"
#include "support/case_name.h"

namespace {

struct PhaseCase {
    const char* name;
    int32_t frameCounter;
    int phase;
};

// GoogleTest finds PrintTo by argument lookup and uses it in failure messages; without it, a
// struct with no stream operator is printed as raw bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class BlinkPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(BlinkPhases, RunAnEightyFrameCycleThatSurvivesTheCounterWrapping)
{
    EXPECT_EQ(blinkPhase(GetParam().frameCounter), GetParam().phase);
}

// Negative counters count as their unsigned value, so the cycle has no break at the sign change:
// -1 stands for 4294967295, which leaves 15 after division by 80, where a signed remainder would
// be -1.
INSTANTIATE_TEST_SUITE_P(Counters, BlinkPhases,
                         ::testing::Values(PhaseCase{"Start", 0, 0}, PhaseCase{"LastShown", 39, 39},
                                           PhaseCase{"FirstHidden", 40, 40}, PhaseCase{"LastHidden", 79, 79},
                                           PhaseCase{"SecondCycle", 80, 0}, PhaseCase{"ThirdCycle", 161, 1},
                                           // 2^31 - 1 and the wrapped 2^31 are neighbours in the cycle.
                                           PhaseCase{"LargestCounter", std::numeric_limits<int32_t>::max(), 47},
                                           PhaseCase{"WrappedCounter", std::numeric_limits<int32_t>::min(), 48},
                                           PhaseCase{"MinusOne", -1, 15}),
                         caseName);

TEST(ArrowShown, BlinksFortyFramesOnAndFortyOffAndHidesDuringTheGoal)
{
    EXPECT_TRUE(arrowShown(0, 0));
    EXPECT_TRUE(arrowShown(39, 0));
    EXPECT_FALSE(arrowShown(40, 0));
    EXPECT_FALSE(arrowShown(79, 0));
    // A running goal timer overrides the phase: 0 and 10 both lie in the shown half.
    EXPECT_FALSE(arrowShown(0, 1));
    EXPECT_FALSE(arrowShown(10, 200));
}

struct ArrowCase {
    const char* name;
    int viewQuadrant;
    Vec3f tip;
    Vec3f second;
    Vec3f third;
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class DirectionArrows : public ::testing::TestWithParam<ArrowCase> {};

// Three different coordinates, so an arrow that mixed up axes or left out the ball's position
// would miss the expected corners.
const Vec3f kBall{2.0f, 4.0f, -1.0f};

TEST_P(DirectionArrows, PointAlongTheCameraQuadrantOutsideTheBall)
{
    const ArrowCase& c = GetParam();
    const auto arrow = directionArrow(kBall, c.viewQuadrant);
    ASSERT_TRUE(arrow.has_value());
    expectVecFloatEq((*arrow)[0], c.tip);
    expectVecFloatEq((*arrow)[1], c.second);
    expectVecFloatEq((*arrow)[2], c.third);
    // The base corners are the nearest: 0.8 ahead and 0.4 aside gives sqrt(0.64 + 0.16), about
    // 0.89, which is clear of the ball's radius of 0.5.
    for (const Vec3f& corner : *arrow) {
        const Vec3f offset = corner - kBall;
        EXPECT_GT(std::sqrt(dot(offset, offset)), 0.5f);
    }
}

// Corners are compared by index, so their order counts: after the tip comes the base corner with
// the larger x for the Y quadrants, or the larger y for the X quadrants.
INSTANTIATE_TEST_SUITE_P(
    Quadrants, DirectionArrows,
    ::testing::Values(ArrowCase{"PlusY", kViewPlusY, {2, 5, -1}, {2.4f, 4.8f, -1}, {1.6f, 4.8f, -1}},
                      ArrowCase{"MinusY", kViewMinusY, {2, 3, -1}, {2.4f, 3.2f, -1}, {1.6f, 3.2f, -1}},
                      ArrowCase{"PlusX", kViewPlusX, {3, 4, -1}, {2.8f, 4.4f, -1}, {2.8f, 3.6f, -1}},
                      ArrowCase{"MinusX", kViewMinusX, {1, 4, -1}, {1.2f, 4.4f, -1}, {1.2f, 3.6f, -1}}),
    caseName);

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

void PrintTo(const BallColourCase& c, std::ostream* os) { *os << c.name; }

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

// The goal values climb evenly with the timer: at 100 ambient red has gained 0.25 (0.1745 to
// 0.4245) and shininess 11.5, at 200 twice that. Jump mode 1 cuts the red instead, and green and
// blue gain 0.01 per phase, so at phase 79 ambient green is 0.01175 + 0.79 = 0.80175. The third
// case sets both and gets the goal colours.
INSTANTIATE_TEST_SUITE_P(
    States, BallColours,
    ::testing::Values(
        BallColourCase{"red", 0, 0, 12, {0.1745f, 0.01175f, 0.01175f}, {0.61424f, 0.04136f, 0.04136f}, 76.8f},
        BallColourCase{"goalHalfway", 100, 0, 0, {0.4245f, 0.36175f, 0.46175f}, {0.61424f, 0.39136f, 0.49136f}, 88.3f},
        BallColourCase{
            "goalEndWinsOverJumpMode", 200, 1, 10, {0.6745f, 0.71175f, 0.91175f}, {0.61424f, 0.74136f, 0.94136f}, 99.8f},
        BallColourCase{"jumpPulseStart", 0, 1, 0, {0.0745f, 0.01175f, 0.11175f}, {0.01424f, 0.04136f, 0.14136f}, 76.8f},
        BallColourCase{"jumpPulseTop", 0, 1, 79, {0.0745f, 0.80175f, 0.90175f}, {0.01424f, 0.83136f, 0.93136f}, 76.8f},
        BallColourCase{
            "onlyJumpModeOneCounts", 0, 2, 79, {0.1745f, 0.01175f, 0.01175f}, {0.61424f, 0.04136f, 0.04136f}, 76.8f}),
    caseName);

TEST(SharedMaterial, CarriesUntouchedSlotsFromOneWriterToTheNext)
{
    Material material = kInitialSharedMaterial;
    // Before any frame the ball is lit with the initial specular colour.
    setBallMaterial(material, 0, 0, 0);
    EXPECT_EQ(material.specular, kInitialSharedMaterial.specular);

    // The cursor turns specular to all ones and the arrow set after it still has them, so the
    // arrow's look may rest on an earlier writer.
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
