/*
 * Checks that dragging and wheeling the mouse move the camera by the same steps as the keys.
 * Expected drag results come from pressing arrow keys in a second, fresh game, so no step size is
 * written down here. Pixels short of a step are kept in the game between drag calls until the drag
 * ends.
 */
#include "app/mouse_camera.h"

#include <gtest/gtest.h>

#include "app/input.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

namespace {

// The camera after the same steps by the arrow keys, from a fresh stage.
Camera afterKeys(int left, int right, int up, int down)
{
    Scenario s;
    s.loadStage(stageRows({"...", "###"}));
    // All lefts come first, then rights, ups and downs. The order counts where a limit is met or
    // float sums round.
    for (const auto& [key, times] : {std::pair{kSpecialKeyLeft, left}, std::pair{kSpecialKeyRight, right},
                                     std::pair{kSpecialKeyUp, up}, std::pair{kSpecialKeyDown, down}}) {
        for (int i = 0; i < times; ++i) {
            onSpecialKey(s.game, key);
        }
    }
    return s.game.camera;
}

TEST(MouseCamera, ADragStepsAsTheArrowKeysOneStepSoManyPixels)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> moves;
        Camera camera;
    };
    const int step = kDragPixelsPerStep;
    const Case cases[] = {
        {"short of a step", {{step - 1, 1 - step}}, afterKeys(0, 0, 0, 0)},
        {"right and down", {{2 * step, step}}, afterKeys(0, 2, 0, 1)},
        {"left and up", {{-step, -3 * step}}, afterKeys(1, 0, 3, 0)},
        {"pixels carry over", {{step / 2, 0}, {step / 2, 0}, {step / 2, 0}}, afterKeys(0, 1, 0, 0)},
        {"back and forth", {{-step, 0}, {step, 0}}, afterKeys(1, 1, 0, 0)},
    };
    // Three moves of half a step make one full step, with the rest still short of a second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.loadStage(stageRows({"...", "###"}));
        for (const auto& [dx, dy] : c.moves) {
            onMouseDrag(s.game, dx, dy);
        }
        EXPECT_EQ(s.game.camera.cameraYaw, c.camera.cameraYaw);
        EXPECT_EQ(s.game.camera.cameraPitch, c.camera.cameraPitch);
    }
}

TEST(MouseCamera, ANewDragStartsFromNothing)
{
    Scenario s;
    s.loadStage(stageRows({"...", "###"}));
    onMouseDrag(s.game, kDragPixelsPerStep - 1, 0);
    // Without this call the leftover step - 1 pixels and the 1 below would add up to a turn.
    onMouseDragEnd(s.game);
    onMouseDrag(s.game, 1, 0);
    EXPECT_EQ(s.game.camera.cameraYaw, afterKeys(0, 0, 0, 0).cameraYaw);
}

TEST(MouseCamera, TheWheelZoomsAsTheCommaAndTheFullStop)
{
    Scenario s;
    s.loadStage(stageRows({"...", "###"}));
    const int start = s.game.camera.cameraDistance;
    // Positive notches come nearer: from 30, two give 28, then three back give 31.
    onMouseWheel(s.game, 2);
    EXPECT_EQ(s.game.camera.cameraDistance, start - 2);
    onMouseWheel(s.game, -3);
    EXPECT_EQ(s.game.camera.cameraDistance, start + 1);
}

TEST(MouseCamera, NothingOnTheTitleOrWhilePaused)
{
    Scenario s;
    s.game.state = GameState::Title;
    // An odd number of steps, since an even number of toggles would bring the selection back to 0
    // unnoticed.
    onMouseDrag(s.game, 0, 5 * kDragPixelsPerStep);
    EXPECT_EQ(s.game.titleSelection, 0) << "the title's cursor is not the camera";
    s.loadStage(stageRows({"...", "###"}));
    s.game.paused = true;
    const Camera before = s.game.camera;
    onMouseDrag(s.game, 5 * kDragPixelsPerStep, 0);
    onMouseWheel(s.game, 1);
    EXPECT_EQ(s.game.camera.cameraYaw, before.cameraYaw);
    EXPECT_EQ(s.game.camera.cameraDistance, before.cameraDistance);
}

}  // namespace
