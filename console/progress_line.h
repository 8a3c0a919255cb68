#pragma once

#include <chrono>
#include <cstddef>

#include "console/system.h"
#include "number/work_context.h"

// While a command computes, a line on standard error, when that is a terminal, once the
// command has run for half a second: what is computed, the time since it started and,
// where the command reports its steps, a bar. The line is cleared when the command ends,
// so that standard error keeps only the messages.
class ProgressLine {
public:
    ProgressLine(const char* what, const ProgressSink& progress);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

private:
    void draw();

    const char* what;
    const ProgressSink& progress;
    const std::chrono::steady_clock::time_point start;
    std::size_t drawnWidth = 0;  // characters of the widest line drawn; 0 before the first
    std::unique_ptr<Ticker> ticker;
};
