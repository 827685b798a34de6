#include "render/buried_faces.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/cube_geometry.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

namespace {

constexpr double kHalf = 0.95;

// Five layers of five by five plain blocks, with the holes the layers mark.
std::vector<std::string> solidLayers() { return std::vector<std::string>(5, "#####|#####|#####|#####|#####"); }

struct Solid {
    Scenario s;
    BuriedFaces buried;

    explicit Solid(const std::vector<std::string>& layers = solidLayers())
    {
        s.loadStage(stageRows(layers), GameState::Title);
    }

    FaceMask hidden(int ix, int iy, int iz, Vec3f eye)
    {
        buried.survey(s.game);
        return buried.hiddenFaces(s.cell(ix, iy, iz), eye);
    }
};

FaceMask faceBit(Vec3f normal)
{
    for (size_t face = 0; face < cubeNormalTable.size(); ++face) {
        if (cubeNormalTable[face] == normal) {
            return static_cast<FaceMask>(1u << face);
        }
    }
    return 0;
}

// Whether the segment from p to e passes through the inside of the block
// around centre; touching its surface does not count.
bool segmentEntersBlock(const double p[3], const double e[3], const double centre[3])
{
    double enter = 0.0;
    double leave = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double d = e[axis] - p[axis];
        const double low = centre[axis] - kHalf - p[axis];
        const double high = centre[axis] + kHalf - p[axis];
        if (d == 0.0) {
            if (low >= 0.0 || high <= 0.0) {
                return false;
            }
            continue;
        }
        const double t1 = std::min(low / d, high / d);
        const double t2 = std::max(low / d, high / d);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    return leave - enter > 1e-9;
}

double component(Vec3f v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// A grid of points over the face, close to its edges too, from which the
// segment to the eye is not blocked by any drawn block; empty when the face
// is truly hidden at those points.
int seenPoints(const Game& game, const Cell& cell, Vec3f normal, Vec3f eye)
{
    const double offsets[] = {-0.9499, -0.94, -0.8, -0.5, 0.0, 0.5, 0.8, 0.94, 0.9499};
    const double e[3] = {eye.x, eye.y, eye.z};
    int seen = 0;
    for (const double a : offsets) {
        for (const double b : offsets) {
            double p[3];
            int lateral = 0;
            for (int axis = 0; axis < 3; ++axis) {
                const double n = component(normal, axis);
                p[axis] = component(cell.centre, axis) + (n != 0.0 ? n * kHalf : (lateral++ == 0 ? a : b));
            }
            bool blocked = false;
            for (int64_t i = 0; i < cellCount(game.grid.dims) && !blocked; ++i) {
                const Cell& other = game.grid.cells[static_cast<size_t>(i)];
                if (other.occupied == 1 && other.ghost == 0 && &other != &cell) {
                    const double c[3] = {other.centre.x, other.centre.y, other.centre.z};
                    blocked = segmentEntersBlock(p, e, c);
                }
            }
            seen += blocked ? 0 : 1;
        }
    }
    return seen;
}

TEST(BuriedFaces, HidesOnlyWhatTheGapsCannotShowInTheMiddleOfASolid)
{
    struct Case {
        std::string view;
        Vec3f eye;
        FaceMask hidden;
    };
    const FaceMask towardEye = faceBit({1, 0, 0}) | faceBit({0, 1, 0}) | faceBit({0, 0, 1});
    const std::vector<Case> cases = {
        {"from a far corner", {37, 31, 29}, towardEye},
        // The centre block's column holds the eye on two axes: its face
        // looks straight at its neighbour.
        {"straight down its column", {4, 4, 40}, faceBit({0, 0, 1})},
        // Level with the gap above the centre block, far off: a sight line
        // can run along that gap to the edge of each face turned to the eye.
        {"along the gap above it", {37, 31, 5}, 0},
    };
    for (const Case& c : cases) {
        Solid solid;
        EXPECT_EQ(solid.hidden(2, 2, 2, c.eye), c.hidden) << c.view;
    }
}

TEST(BuriedFaces, KeepsFacesWhereABlockIsMissingOrMoving)
{
    struct Case {
        std::string change;
        std::vector<std::string> layers;
        void (*move)(Scenario&);
    };
    std::vector<std::string> holed = solidLayers();
    holed[3][4 * 6 + 4] = '.';  // a hole beside the next block toward the eye
    const std::vector<Case> cases = {
        {"a hole on the way to the eye", holed, [](Scenario&) {}},
        {"the block itself falling", solidLayers(), [](Scenario& s) { s.cell(3, 3, 3).centre.z -= 0.5f; }},
        {"a neighbour on the way sliding", solidLayers(), [](Scenario& s) { s.cell(4, 3, 3).centre.x += 0.5f; }},
    };
    for (const Case& c : cases) {
        Solid solid(c.layers);
        c.move(solid.s);
        EXPECT_EQ(solid.hidden(3, 3, 3, {37, 31, 29}) & faceBit({1, 0, 0}), 0) << c.change;
    }
}

TEST(BuriedFaces, CountsOnlyTheBlocksTheFrameDraws)
{
    // A row of 20 blocks seen straight along it: a block's face toward the
    // next one is hidden, unless that one lies beyond the reach drawn
    // around the ball in its first cell.
    const struct {
        GameState state;
        FaceMask hidden;
    } cases[] = {{GameState::Title, faceBit({1, 0, 0})}, {GameState::Stage, 0}};
    for (const auto& c : cases) {
        Scenario s;
        s.loadStage(stageRows({std::string(20, '#')}), c.state);
        s.game.camera.lastBallCell = 0;
        BuriedFaces buried;
        buried.survey(s.game);
        EXPECT_EQ(buried.hiddenFaces(s.cell(8, 0, 0), {80, 0.5f, 0.5f}), c.hidden) << static_cast<int>(c.state);
    }
}

// Every face said hidden, checked by sight lines from points all over it,
// for eyes all round a solid with holes, many of them lined up with gaps or
// nearly so.
TEST(BuriedFaces, NoSightLineReachesAHiddenFace)
{
    const std::vector<std::string> layers = {"#####|#####|##.##|#####|#####", "#####|#.###|#####|#####|#####",
                                             "#####|#####|#####|###.#|#####", "#####|#####|#####|#####|#####",
                                             "##.##|#####|#####|#####|##.##"};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> far(-30.0f, 40.0f);
    std::uniform_int_distribution<int> gap(-1, 5);
    std::uniform_real_distribution<float> beside(-0.08f, 0.08f);
    Solid solid(layers);
    const Game& game = solid.s.game;
    solid.buried.survey(game);
    int hiddenFaces = 0;
    for (int view = 0; view < 40; ++view) {
        Vec3f eye{far(random), far(random), far(random)};
        if (view % 2 == 1) {
            eye.x = static_cast<float>(2 * gap(random) + 1) + beside(random);
        }
        for (int64_t i = 0; i < cellCount(game.grid.dims); ++i) {
            const Cell& cell = game.grid.cells[static_cast<size_t>(i)];
            if (cell.occupied == 0 || cell.ghost == 1) {
                continue;
            }
            const FaceMask hidden = solid.buried.hiddenFaces(cell, eye);
            for (size_t face = 0; face < cubeNormalTable.size(); ++face) {
                if ((hidden & (1u << face)) != 0) {
                    ++hiddenFaces;
                    ASSERT_EQ(seenPoints(game, cell, cubeNormalTable[face], eye), 0)
                        << "cell " << cell.ix << "," << cell.iy << "," << cell.iz << " face " << face << " eye "
                        << eye.x << "," << eye.y << "," << eye.z;
                }
            }
        }
    }
    EXPECT_GT(hiddenFaces, 1000) << "the check needs hidden faces to look at";
}

}  // namespace
