/*
 * Keeps at most one search running, with its ticket in running_ from serve until the answer comes
 * or the game moves on.
 */
#include "web/page_hints.h"

#include <cstdint>
#include <vector>

#include "app/hint_request.h"
#include "model/game.h"
#include "solver/hint_request_bytes.h"
#include "web/hint_answer_code.h"
#include "web/page_calls.h"

void PageHints::serve(Game& game)
{
    if (running_ && running_->outdated(game)) {
        pageStopHint();
        running_.reset();
    }
    if (running_) {
        return;
    }
    running_ = takeWantedHint(game);
    if (running_) {
        const std::vector<uint8_t> bytes = hintRequestBytes(game);
        pageStartHint(bytes.data(), static_cast<int>(bytes.size()));
    }
}

void PageHints::answer(Game& game, int code)
{
    // An answer that arrives after its search was stopped finds no ticket or an outdated one.
    if (!running_ || running_->outdated(game)) {
        return;
    }
    Hint answer = hintAnswerOf(code);
    // The code carries no request number, so it is copied from the ticket before the reset.
    answer.request = running_->request;
    running_.reset();
    deliverHint(game, answer);
}
