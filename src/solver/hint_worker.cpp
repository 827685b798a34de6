#include "solver/hint_worker.h"

#include <optional>

namespace {

// A hint is small work: two threads answer the campaign's largest stages
// within a second or two and leave the machine to the game.
constexpr unsigned kHintThreads = 2;

}  // namespace

HintWorker::~HintWorker()
{
    if (thread_.joinable()) {
        thread_.detach();
    }
}

void HintWorker::serve(Game& game)
{
    if (job_ && job_->done.load()) {
        thread_.join();
        job_->search.deliver(game);
        job_.reset();
    }
    if (job_) {
        return;
    }
    if (std::optional<HintSearch> search = HintSearch::takeWanted(game)) {
        job_ = std::make_shared<Job>(std::move(*search));
        thread_ = std::thread([job = job_] {
            job->search.run(kHintThreads);
            job->done.store(true);
        });
    }
}
