/*
 * Prints a search's progress from a thread of its own, which starts in the constructor and is
 * stopped and joined in the destructor.
 */
#include "solve/progress_ticker.h"

ProgressTicker::ProgressTicker(std::ostream& err, std::string label, const SurveyProgress& progress,
                               std::chrono::milliseconds every)
    : err_(err), label_(std::move(label)), progress_(progress), every_(every), thread_([this] { tick(); })
{
}

// Sets the flag under the mutex so that the thread cannot miss it between testing it and going to
// sleep. The notify ends the wait at once instead of after a whole interval, and the join keeps
// the members alive until the thread is done.
ProgressTicker::~ProgressTicker()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

// wait_for gives false when the interval passes with no stop asked, which prints a line, and true
// once stopping_ is set. A search shorter than one interval therefore prints nothing.
void ProgressTicker::tick()
{
    std::unique_lock lock(mutex_);
    while (!stop_.wait_for(lock, every_, [this] { return stopping_; })) {
        err_ << "tumbix-solve: " << label_ << ": " << progress_.states.load() << " states of rest, "
             << progress_.depth.load() << " moves deep\n"
             << std::flush;
    }
}
