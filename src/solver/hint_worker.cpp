/*
 * Keeps at most one wanted search in current_, and the cancelled ones in dropped_ until their
 * threads end. serve moves jobs between them on the game's thread, while each job's thread reports
 * its end through the atomic done flag.
 */
#include "solver/hint_worker.h"

#include <algorithm>
#include <optional>

namespace {

// A hint is small work: a few threads answer the campaign's largest stages
// at once and leave the machine to the game.
constexpr unsigned kHintThreads = 4;

}  // namespace

HintWorker::~HintWorker()
{
    if (current_) {
        current_->cancel = true;
        dropped_.push_back(std::move(current_));
    }
    for (const std::unique_ptr<Job>& job : dropped_) {
        job->thread.join();
    }
}

void HintWorker::serve(Game& game)
{
    reapDropped();
    // Checked before done, so that a finished but outdated search is dropped, not delivered.
    if (current_ && current_->search.outdated(game)) {
        current_->cancel = true;
        dropped_.push_back(std::move(current_));
    }
    if (current_ && current_->done) {
        // Setting done is the thread's last step, so this join is brief, and the answer is
        // complete after it.
        current_->thread.join();
        current_->search.deliver(game);
        current_.reset();
    }
    if (current_) {
        return;
    }
    if (std::optional<HintSearch> search = HintSearch::takeWanted(game)) {
        start(std::move(*search));
    }
}

size_t HintWorker::searchesRunning() const
{
    const auto running = [](const std::unique_ptr<Job>& job) { return job && !job->done; };
    return static_cast<size_t>(std::count_if(dropped_.begin(), dropped_.end(), running)) + (running(current_) ? 1 : 0);
}

void HintWorker::start(HintSearch search)
{
    current_ = std::make_unique<Job>(std::move(search));
    // The Job stays at its heap address when current_ moves to dropped_, so the thread's reference
    // holds.
    Job& job = *current_;
    job.thread = std::thread([&job] {
        // hardware_concurrency may give 0: 0 becomes 1 thread, 2 stays 2, 16 becomes 4.
        job.search.run(std::min(kHintThreads, std::max(1u, std::thread::hardware_concurrency())),
                       windowHintLimits(&job.cancel));
        job.done = true;
    });
}

void HintWorker::reapDropped()
{
    const auto finished =
        std::partition(dropped_.begin(), dropped_.end(), [](const std::unique_ptr<Job>& job) { return !job->done; });
    for (auto job = finished; job != dropped_.end(); ++job) {
        (*job)->thread.join();
    }
    dropped_.erase(finished, dropped_.end());
}
