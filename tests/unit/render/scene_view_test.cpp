/*
 * Checks where the scene is seen from, which blocks are drawn and the aspect ratio of the
 * perspective. In play the view comes from the camera's vectors and the ball, and blocks are
 * limited to those near the camera's last ball cell. On the title and the ending the view is fixed
 * and that limit does not apply. The block tests share a one-row stage and compare lists of drawn
 * columns.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "render/block_visibility.h"
#include "render/projection.h"
#include "render/scene_view.h"
#include "support/scenario.h"

namespace {

TEST(SceneView, FollowsTheBallWhilePlaying)
{
    for (GameState state : {GameState::Stage, GameState::OpenedStage}) {
        Scenario s;
        s.game.state = state;
        s.game.ball.position = {4.0f, 6.0f, 1.5f};
        s.game.camera.cameraDir = {0.0f, -0.4f, -0.9f};
        s.game.camera.cameraTarget = {4.0f, 6.0f, 1.5f};
        s.game.camera.cameraEye = {4.0f, -6.0f, -25.5f};
        const SceneView view = sceneViewFor(s.game);
        // The light sits 2 units along +z from the ball: 1.5 + 2 = 3.5.
        EXPECT_EQ(view.lightPosition, (Vec3f{4.0f, 6.0f, 3.5f}));
        EXPECT_EQ(view.eye, s.game.camera.cameraEye);
        EXPECT_EQ(view.centre, s.game.camera.cameraTarget);
        // Up is the camera's direction with 1 taken from its z: -0.9 - 1 = -1.9.
        EXPECT_EQ(view.up, (Vec3f{0.0f, -0.4f, -1.9f}));
    }
}

TEST(SceneView, LooksDownFromAFixedPointOnTheTitleAndTheEnding)
{
    Scenario s;
    s.game.ball.position = {4.0f, 6.0f, 1.5f};
    for (auto [state, x] : {std::pair{GameState::Title, 35.0f}, std::pair{GameState::Ending, 40.0f}}) {
        s.game.state = state;
        const SceneView view = sceneViewFor(s.game);
        EXPECT_EQ(view.lightPosition, (Vec3f{0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(view.eye, (Vec3f{x, 23.0f, -70.0f}));
        EXPECT_EQ(view.centre, (Vec3f{x, 23.0f, 0.0f}));
        // The eye looks straight along z here, so up has to lie on another axis; a vector parallel
        // to the view would leave the picture's turn undefined.
        EXPECT_EQ(view.up, (Vec3f{0.0f, 1.0f, 0.0f}));
    }
}

// A row of 20 plain blocks along x with the goal cell at its far end.
std::vector<int> blockRow()
{
    std::vector<int> bytes{20, 1, 1, 0, 0, 0, 19, 0, 0};
    bytes.insert(bytes.end(), 20, 1);
    return bytes;
}

// The column serves directly as the cell index because the stage is one cell deep in y and z.
std::vector<int> drawnColumns(const Scenario& s)
{
    std::vector<int> drawn;
    for (int ix = 0; ix < 20; ++ix) {
        if (blockDrawn(s.game, s.game.grid.cells[static_cast<size_t>(ix)])) {
            drawn.push_back(ix);
        }
    }
    return drawn;
}

// Both ends are included.
std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v) {
        values.push_back(v);
    }
    return values;
}

TEST(BlockVisibility, DrawsOnlyBlocksWithinEightCellsOfTheBallsLastCellWhilePlaying)
{
    Scenario s;
    s.loadStage(blockRow(), GameState::Stage);
    s.game.camera.lastBallCell = 0;
    EXPECT_EQ(drawnColumns(s), range(0, 8));
    s.game.camera.lastBallCell = 10;
    // 10 - 8 = 2 and 10 + 8 = 18, so blocks exactly eight cells away are still drawn.
    EXPECT_EQ(drawnColumns(s), range(2, 18));  // 19 is the goal cell
}

TEST(BlockVisibility, DrawsEveryBlockButTheGoalOnTheFixedScreens)
{
    Scenario s;
    s.loadStage(blockRow(), GameState::Title);
    // Cell 0 would cut the row off after column 8 in play; here columns up to 18 must still
    // appear.
    s.game.camera.lastBallCell = 0;
    EXPECT_EQ(drawnColumns(s), range(0, 18));
    s.game.state = GameState::Ending;
    EXPECT_EQ(drawnColumns(s), range(0, 18));
}

TEST(BlockVisibility, NeverDrawsAnEmptyCellOrTheGoalCell)
{
    Scenario s;
    s.loadStage({3, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1}, GameState::Title);
    EXPECT_FALSE(blockDrawn(s.game, s.game.grid.cells[0]));
    // Makes sure the goal cell holds a block, so that the refusal below is due to the goal and not
    // to an empty cell.
    ASSERT_EQ(s.game.grid.cells[1].occupied, 1);
    EXPECT_FALSE(blockDrawn(s.game, s.game.grid.cells[1]));
    EXPECT_TRUE(blockDrawn(s.game, s.game.grid.cells[2]));
}

TEST(PerspectiveAspect, IsWidthOverHeightAndAbsentWithoutHeight)
{
    EXPECT_EQ(perspectiveAspect(1000, 500), std::optional<double>(2.0));
    EXPECT_EQ(perspectiveAspect(800, 600), std::optional<double>(800.0 / 600.0));
    // With no height there is no ratio to divide out, and callers get an empty optional instead of
    // infinity.
    EXPECT_EQ(perspectiveAspect(800, 0), std::nullopt);
}

}  // namespace
