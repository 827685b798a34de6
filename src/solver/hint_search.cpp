/*
 * Carries one hint from request to answer: takeWantedHint marks it Searching and issues a ticket,
 * takeWanted copies the play, run surveys the copy and fills the answer, and deliver hands it back
 * if the ticket still holds. run works on copy_ and answer_ alone, so it must have ended before
 * deliver reads the answer.
 */
#include "solver/hint_search.h"

#include <cstddef>
#include <string>
#include <vector>

#include "app/hint_request.h"
#include "app/input.h"
#include "app/play_snapshot.h"
#include "model/game.h"
#include "solver/stage_survey.h"
#include "solver/stage_player.h"

namespace {

// The moveDir of a search's move, which the search names in the starting
// camera's view.
int moveDirOf(Move move)
{
    // The row is the key's place in kWalkKeys, the column the starting view's; a key not found
    // there gives kMoveNone.
    for (size_t row = 0; row < kWalkKeys.size(); ++row) {
        if (kWalkKeys[row] == move.key) {
            return walkKeyTable[row][static_cast<size_t>(kViewPlusY - 1)];
        }
    }
    return kMoveNone;
}

// The search plays its moves from walk mode; the mode the player is in only
// changes the keys the answer names.
std::shared_ptr<StagePlayer> copyOfPlay(const Game& game)
{
    auto copy = std::make_shared<StagePlayer>(game.grid);
    const Grid& grid = copy->game.grid;
    // The cells as StagePlayer sets them up, held apart from the copy because take and restore
    // need the same baseline.
    const std::vector<Cell> built(grid.cells.begin(),
                                  grid.cells.begin() + static_cast<std::ptrdiff_t>(cellCount(grid.dims)));
    PlaySnapshot::take(game, built).restore(copy->game, built);
    copy->game.jumpMode = 0;
    return copy;
}

// A hint's search holds at most this much memory, its games among it.
constexpr size_t kHintMaxBytes = size_t{96} << 20;
constexpr std::chrono::seconds kHintTime(3);

SurveyOptions hintOptions(unsigned threads, const HintLimits& limits)
{
    SurveyOptions options;
    options.stopAtGoal = true;
    options.maxStates = limits.maxStates;
    options.maxBytes = limits.maxBytes;
    options.cancel = limits.cancel;
    options.threads = threads;
    // The clock starts when run builds the options, not when the hint was taken.
    if (limits.time) {
        options.deadline = std::chrono::steady_clock::now() + *limits.time;
    }
    return options;
}

}  // namespace

HintLimits windowHintLimits(const std::atomic<bool>* cancel)
{
    HintLimits limits;
    limits.maxBytes = kHintMaxBytes;
    limits.time = kHintTime;
    limits.cancel = cancel;
    return limits;
}

std::optional<HintTicket> takeWantedHint(Game& game)
{
    if (game.hint.status != HintStatus::Wanted || !stageInPlay(game.state)) {
        return std::nullopt;
    }
    // Keeps a second call from taking the same request, and is the status outdated looks for.
    game.hint.status = HintStatus::Searching;
    return HintTicket{game.hint.request, game.stageLoads};
}

std::optional<HintSearch> HintSearch::takeWanted(Game& game)
{
    const std::optional<HintTicket> ticket = takeWantedHint(game);
    if (!ticket) {
        return std::nullopt;
    }
    HintSearch search;
    search.copy_ = copyOfPlay(game);
    search.ticket_ = *ticket;
    search.answer_.request = ticket->request;
    return search;
}

void HintSearch::run(unsigned threads, const HintLimits& limits)
{
    std::string error;
    const StageSurvey result = surveyFromPlay(copy_->game, hintOptions(threads, limits), error);
    // Only the first move is shown. An empty solution has none to name, so it goes the same way as
    // a missing one.
    if (result.solution && !result.solution->empty()) {
        answer_.status = HintStatus::Shown;
        answer_.moveDir = moveDirOf(result.solution->front());
        answer_.jump = result.solution->front().jump;
    } else {
        // NoWay needs a complete survey; one cut short proves nothing about the goal.
        answer_.status = result.complete ? HintStatus::NoWay : HintStatus::TooLarge;
    }
}

bool HintTicket::outdated(const Game& game) const
{
    // The request number catches a newer hint, stageLoads a stage loaded since the ticket was
    // issued.
    return game.hint.status != HintStatus::Searching || game.hint.request != request || game.stageLoads != stageLoads ||
           !stageInPlay(game.state);
}

void HintSearch::deliver(Game& game) const
{
    if (!outdated(game)) {
        deliverHint(game, answer_);
    }
}

void runWantedHintNow(Game& game)
{
    if (std::optional<HintSearch> search = HintSearch::takeWanted(game)) {
        search->run(1, HintLimits{});
        search->deliver(game);
    }
}
