#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "solver/stage_survey.h"

// While it lives, a line on err every `every` of how far a search has come:
// "tumbix-solve: STAGE: search: 12000 states of rest, 14 moves deep".
class ProgressTicker {
public:
    ProgressTicker(std::ostream& err, std::string label, const SurveyProgress& progress,
                   std::chrono::milliseconds every);
    ~ProgressTicker();
    ProgressTicker(const ProgressTicker&) = delete;
    ProgressTicker& operator=(const ProgressTicker&) = delete;

private:
    void tick();

    std::ostream& err_;
    const std::string label_;
    const SurveyProgress& progress_;
    const std::chrono::milliseconds every_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};
