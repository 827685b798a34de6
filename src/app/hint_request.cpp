/*
 * Carries a hint from request to answer to expiry through the status in game.hint, which the key
 * handlers, the tick and the search's answer all change.
 */
#include "app/hint_request.h"

#include "app/play_history.h"
#include "model/game.h"

namespace {

bool answered(HintStatus status)
{
    return status == HintStatus::Shown || status == HintStatus::NoWay || status == HintStatus::TooLarge;
}

}  // namespace

void requestHint(Game& game)
{
    Hint& hint = game.hint;
    // The number grows with each request, so an answer made for request 4 no longer matches once
    // request 5 is out.
    hint = Hint{worldAtRest(game) ? HintStatus::Wanted : HintStatus::Waiting, hint.request + 1};
}

void cancelHint(Game& game) { game.hint.status = HintStatus::Off; }

void advanceHint(Game& game)
{
    Hint& hint = game.hint;
    if (game.goalTimer > 0) {
        cancelHint(game);
    } else if (hint.status == HintStatus::Waiting && worldAtRest(game)) {
        hint.status = HintStatus::Wanted;
    } else if (answered(hint.status) && --hint.ticksLeft <= 0) {
        cancelHint(game);
    }
}

void deliverHint(Game& game, const Hint& answer)
{
    // Cancelling keeps the request number, so the status must be tested as well.
    if (answer.request != game.hint.request || game.hint.status != HintStatus::Searching) {
        return;
    }
    game.hint = answer;
    game.hint.ticksLeft = kHintShownTicks;
    game.platform.requestRedisplay();
}
