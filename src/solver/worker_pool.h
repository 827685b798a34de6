#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that live as long as the pool and run one job at a time, all of
// them together, with the caller's thread as worker 0.
class WorkerPool {
public:
    explicit WorkerPool(unsigned workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned size() const { return static_cast<unsigned>(threads_.size()) + 1; }

    // Runs job(worker) on the first `workers` workers (at most size()) and
    // returns when every one has returned.
    void run(unsigned workers, const std::function<void(unsigned)>& job);

private:
    void serve(unsigned worker);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(unsigned)>* job_ = nullptr;
    unsigned jobWorkers_ = 0;
    unsigned running_ = 0;
    size_t round_ = 0;
    bool closing_ = false;
};
