#include "web/touch_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/input.h"
#include "model/game.h"
#include "render/title_cursor.h"

namespace {

// A finger hides more than the ball: a tap this near its centre, in canvas
// pixels, is on it however small the ball shows.
constexpr float kBallReach = 48.0f;
// A tap this near a title entry's line, in canvas pixels, picks that entry.
constexpr float kEntryReach = 60.0f;
// A walk that has not left its cell by then is blocked, or never started
// since the ball was busy: its key is let go.
constexpr int kSwipeWalkTicks = 100;

constexpr std::array<unsigned char, 4> kSwipeWalkKeys = {'w', 's', 'a', 'd'};
constexpr std::array<int, 4> kSwipeArrows = {kSpecialKeyUp, kSpecialKeyDown, kSpecialKeyLeft, kSpecialKeyRight};

void pressAndRelease(Game& game, GameKey key)
{
    deliverKey(game, true, key);
    deliverKey(game, false, key);
}

float distance(CanvasPoint a, CanvasPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The entry whose cursor is nearest the tap's height, if one is near enough.
std::optional<int> titleEntryAt(const Game& game, CanvasPoint point)
{
    std::optional<int> nearest;
    float nearestGap = kEntryReach;
    for (const int entry : {0, 1}) {
        const auto cursor = canvasPointOf(game, titleCursorTriangle(entry)[0]);
        if (cursor && std::abs(cursor->y - point.y) < nearestGap) {
            nearestGap = std::abs(cursor->y - point.y);
            nearest = entry;
        }
    }
    return nearest;
}

void tapTitle(Game& game, CanvasPoint point)
{
    if (!game.chooser.shown) {
        const auto entry = titleEntryAt(game, point);
        if (entry && (*entry != 0) != (game.titleSelection != 0)) {
            pressAndRelease(game, {true, kSpecialKeyDown});
        }
    }
    pressAndRelease(game, {false, kKeyEnter});
}

bool onBall(const Game& game, CanvasPoint point)
{
    const Vec3f centre = game.ball.position;
    const auto shown = canvasPointOf(game, centre);
    const auto top = canvasPointOf(game, {centre.x, centre.y, centre.z - game.ball.radius});
    if (!shown || !top) {
        return false;
    }
    return distance(*shown, point) <= std::max(kBallReach, distance(*shown, *top));
}

}  // namespace

void TouchPlay::tap(Game& game, CanvasPoint point)
{
    if (game.state == GameState::Title) {
        tapTitle(game, point);
    } else if (stageInPlay(game.state) && !game.paused && onBall(game, point)) {
        pressAndRelease(game, {false, kKeyJumpMode});
    }
}

void TouchPlay::swipe(Game& game, HeldKeys& keys, Swipe direction)
{
    const auto index = static_cast<size_t>(direction);
    if (game.state == GameState::Title) {
        pressAndRelease(game, {true, kSwipeArrows[index]});
    } else if (stageInPlay(game.state) && !walk_) {
        const GameKey key{false, kSwipeWalkKeys[index]};
        walk_ = SwipeWalk{key, cellIndexAt(game.grid, game.ball.position), 0};
        keys.deliver(game, true, key);
    }
}

// A walk key let go goes on to the next cell's centre, and a jump once
// started is whole however long its key is held.
void TouchPlay::afterTick(Game& game, HeldKeys& keys)
{
    if (!walk_) {
        return;
    }
    ++walk_->ticks;
    const bool underWay = cellIndexAt(game.grid, game.ball.position) != walk_->startCell;
    if (underWay || walk_->ticks >= kSwipeWalkTicks || !stageInPlay(game.state)) {
        keys.deliver(game, false, walk_->key);
        walk_.reset();
    }
}
