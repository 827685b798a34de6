/*
 * Starts one thread fewer than the workers asked for, as the caller works too, and hands out jobs
 * under one mutex. A run publishes the job with a new round number, wakes the threads, does its
 * own share and waits for the running count to reach 0, so runs must not overlap.
 */
#include "solver/worker_pool.h"

WorkerPool::WorkerPool(unsigned workers)
{
    for (unsigned worker = 1; worker < workers; ++worker) {
        threads_.emplace_back([this, worker] { serve(worker); });
    }
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::run(unsigned workers, const std::function<void(unsigned)>& job)
{
    workers = std::min(workers, size());
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        jobWorkers_ = workers;
        running_ = workers - 1;
        ++round_;
    }
    if (workers > 1) {
        wake_.notify_all();
    }
    job(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void WorkerPool::serve(unsigned worker)
{
    size_t seen = 0;
    for (;;) {
        std::unique_lock lock(mutex_);
        // The round number keeps a thread from doing the same job twice; one left out of a round
        // sleeps on.
        wake_.wait(lock, [&] { return closing_ || (round_ != seen && worker < jobWorkers_); });
        if (closing_) {
            return;
        }
        seen = round_;
        // The job outlives this reference, because run returns only after the count below reaches
        // 0.
        const std::function<void(unsigned)>& job = *job_;
        lock.unlock();
        job(worker);
        lock.lock();
        if (--running_ == 0) {
            done_.notify_one();
        }
    }
}
