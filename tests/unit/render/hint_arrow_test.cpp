/*
 * Checks the triangles that hintArrow builds for the move held in s.game.hint, relative to the
 * ball. The tests place the ball, fill in a hint and then measure the corners, through reachOf or
 * directly. Cells are 2 units wide with the ball at a cell's middle, so the next cell runs from 1
 * to 3 units ahead.
 */
#include "render/hint_arrow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/directions.h"
#include "support/scenario.h"

namespace {

// The farthest reach of the arrow from the ball along x and y.
struct Reach {
    float plusX = 0, minusX = 0, plusY = 0, minusY = 0;
};

// Reaches start at 0, so a side on which the arrow has no corner reads 0 rather than a negative
// distance.
Reach reachOf(const std::vector<Triangle>& arrow, Vec3f ball)
{
    Reach reach;
    for (const Triangle& triangle : arrow) {
        for (const Vec3f& corner : triangle) {
            EXPECT_EQ(corner.z, ball.z) << "in the ball's plane";
            reach.plusX = std::max(reach.plusX, corner.x - ball.x);
            reach.minusX = std::max(reach.minusX, ball.x - corner.x);
            reach.plusY = std::max(reach.plusY, corner.y - ball.y);
            reach.minusY = std::max(reach.minusY, ball.y - corner.y);
        }
    }
    return reach;
}

TEST(HintArrow, FillsTheNextCellAlongTheHintedMove)
{
    struct Case {
        int moveDir;
        // A pointer to the Reach field that lies along the move, so one loop can check the side
        // ahead and the remaining three for each direction.
        float Reach::*ahead;
    };
    for (const Case c : {Case{kMovePlusX, &Reach::plusX}, Case{kMoveMinusX, &Reach::minusX},
                         Case{kMovePlusY, &Reach::plusY}, Case{kMoveMinusY, &Reach::minusY}}) {
        SCOPED_TRACE(c.moveDir);
        Scenario s;
        s.game.ball.position = {4.0f, 6.0f, 1.5f};
        s.game.hint = Hint{HintStatus::Shown, 1, c.moveDir, false, 10};

        const Reach reach = reachOf(hintArrow(s.game), s.game.ball.position);

        EXPECT_FLOAT_EQ(reach.*c.ahead, 3.0f) << "the tip at the next cell's far border";
        for (float Reach::*side : {&Reach::plusX, &Reach::minusX, &Reach::plusY, &Reach::minusY}) {
            // The side behind the ball is among those held under 1, as well as the two beside the
            // arrow.
            if (side != c.ahead) {
                EXPECT_LT(reach.*side, 1.0f) << "within the next cell's width";
            }
        }
    }
}

TEST(HintArrow, StaysClearOfTheBall)
{
    for (const bool jump : {false, true}) {
        SCOPED_TRACE(jump);
        Scenario s;
        s.game.ball.position = {4.0f, 6.0f, 1.5f};
        s.game.hint = Hint{HintStatus::Shown, 1, kMovePlusY, jump, 10};
        for (const Triangle& triangle : hintArrow(s.game)) {
            for (const Vec3f& corner : triangle) {
                // The ball's own cell ends 1 unit from its centre, and corners may touch that
                // border but not cross it, with or without the jump's extra head.
                EXPECT_GE(corner.y - s.game.ball.position.y, 1.0f) << "past the ball's cell border";
            }
        }
    }
}

TEST(HintArrow, AJumpHasASecondHead)
{
    Scenario s;
    s.game.hint = Hint{HintStatus::Shown, 1, kMovePlusX, false, 10};
    const size_t walk = hintArrow(s.game).size();
    s.game.hint.jump = true;
    // A head is one triangle, so a jump adds exactly one to the list.
    EXPECT_EQ(hintArrow(s.game).size(), walk + 1);
}

TEST(HintArrow, NoneWithoutAMoveShownOrDuringTheGoal)
{
    struct Case {
        const char* name;
        HintStatus status;
        int goalTimer;
    };
    // The goal case has a shown hint, so it is the running goalTimer alone that empties the arrow
    // there.
    for (const Case c : {Case{"searching", HintStatus::Searching, 0}, Case{"no way", HintStatus::NoWay, 0},
                         Case{"goal", HintStatus::Shown, 5}}) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.game.hint = Hint{c.status, 1, kMovePlusX, false, 10};
        s.game.goalTimer = c.goalTimer;
        EXPECT_TRUE(hintArrow(s.game).empty());
    }
}

}  // namespace
