#include "script/script_player.h"

#include "app/game_loop.h"
#include "render/frame_state.h"
#include "solver/hint_search.h"

ScriptPlayer::ScriptPlayer(std::vector<SimEvent> events) : events_(std::move(events)) {}

void ScriptPlayer::playTick(Game& game, DialogAnswers& answers, const std::function<void(uint32_t)>& moveClock)
{
    ++ticksPlayed_;
    for (; next_ < events_.size() && events_[next_].tick == ticksPlayed_; ++next_) {
        deliverSimEvent(game, answers, events_[next_]);
    }
    // A hint asked for at rest is answered before the tick, one that waited
    // for rest right after it.
    runWantedHintNow(game);
    moveClock(kTickMs);
    onTimer(game);
    advanceFrameState(game);
    runWantedHintNow(game);
}
