#include "render/hint_arrow.h"

#include "model/directions.h"
#include "model/game.h"

namespace {

// In world units: a cell is 2 across and the ball's radius under 1. The
// arrow fills the next cell, clear of the ball, from its near border to its
// far one.
constexpr float kShaftStart = 1.0f;
constexpr float kShaftHalfWidth = 0.3f;
constexpr float kTip = 3.0f;
constexpr float kHeadLength = 1.0f;
constexpr float kHeadHalfWidth = 0.8f;
constexpr float kSecondHeadBack = 0.7f;

}  // namespace

std::vector<Triangle> hintArrow(const Game& game)
{
    const Vec3f along = moveHeading(game.hint.moveDir);
    // A zero heading would collapse every triangle into the ball's centre.
    if (game.hint.status != HintStatus::Shown || game.goalTimer != 0 || along == Vec3f{}) {
        return {};
    }
    // A quarter turn in the x-y plane: a heading of (1, 0, 0) gives (0, 1, 0).
    const Vec3f across{-along.y, along.x, 0.0f};
    const Vec3f centre = game.ball.position;
    // The point `forward` along the move and `side` across it.
    const auto at = [&](float forward, float side) { return centre + forward * along + side * across; };
    const auto head = [&](float tip) {
        const float base = tip - kHeadLength;
        return Triangle{at(tip, 0.0f), at(base, kHeadHalfWidth), at(base, -kHeadHalfWidth)};
    };
    // The shaft ends where the main head begins, at 2.0 - 0.7 = 1.3.
    const float shaftEnd = kTip - kHeadLength;
    std::vector<Triangle> arrow = {
        {at(kShaftStart, -kShaftHalfWidth), at(shaftEnd, -kShaftHalfWidth), at(shaftEnd, kShaftHalfWidth)},
        {at(kShaftStart, -kShaftHalfWidth), at(shaftEnd, kShaftHalfWidth), at(kShaftStart, kShaftHalfWidth)},
        head(kTip),
    };
    if (game.hint.jump) {
        // This tip is at 1.5 and its base at 0.8.
        arrow.push_back(head(kTip - kSecondHeadBack));
    }
    return arrow;
}
