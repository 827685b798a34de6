/*
 * Builds the texts shown over a stage in play from the game's counters. playLinesFor gathers them
 * and leaves a text at its default while its condition does not hold, so outside play it returns
 * an untouched PlayLines.
 */
#include "app/play_lines.h"

#include <optional>

#include "app/hint_text.h"
#include "app/stage_caption.h"
#include "model/game.h"
#include "world/records_store.h"

namespace {

constexpr const char* kDash = " \u2014 ";
// The goal's line shows while the ball is held at the goal, before the pause.
constexpr int kGoalLineTicks = 200;

}  // namespace

std::string moveCounterLine(const Game& game) { return "moves " + std::to_string(game.tally.moves); }

std::string goalLine(const Game& game)
{
    const int moves = game.tally.moves;
    std::string line = std::to_string(moves) + (moves == 1 ? " move" : " moves");
    if (game.stagePar) {
        line += kDash + std::string("par ") + std::to_string(*game.stagePar);
    }
    if (const std::optional<int> best = stageBest(game)) {
        line += kDash + std::string("best ") + std::to_string(*best);
    }
    return line;
}

PlayLines playLinesFor(const Game& game)
{
    PlayLines lines;
    if (!stageInPlay(game.state)) {
        return lines;
    }
    lines.moves = moveCounterLine(game);
    if (game.captionTicks > 0) {
        lines.caption = stageCaption(game);
    }
    lines.hint = hintText(game);
    // The timer is 0 until the goal is reached, so the line shows for values 1 to 200 and is gone
    // at 201.
    if (game.goalTimer > 0 && game.goalTimer <= kGoalLineTicks) {
        lines.goal = goalLine(game);
    }
    return lines;
}
