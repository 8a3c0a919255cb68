#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "number/work_context.h"

// While a command computes, a line on standard error, when that is a terminal, once the
// command has run for kProgressDelay: what is computed, the time since it started and,
// where the command reports its steps, a bar. The line is cleared when the command ends,
// so that standard error keeps only the messages.
class ProgressLine {
public:
    ProgressLine(const char* what, const ProgressSink& progress);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

private:
    void show();
    void draw(std::chrono::steady_clock::duration elapsed);

    const char* what;
    const ProgressSink& progress;
    const std::chrono::steady_clock::time_point start;
    std::mutex lock;
    std::condition_variable ended;
    bool commandEnded = false;
    bool drawn = false;
    std::size_t drawnWidth = 0;  // characters of the last line drawn
    std::thread drawer;
};
