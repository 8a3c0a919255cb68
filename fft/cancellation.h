#pragma once

#include <atomic>
#include <cmath>

// A long command computes on a thread of its own while the windows stay live, and the
// user may cancel it. The engine's long loops call throwIfCancelled() once a step; when
// a cancel has been asked for, it unwinds the whole computation with WorkCancelled.
// Every operation builds its result as a new value from operands it does not change,
// so the unwinding drops only the computation's own numbers.
struct WorkCancelled {};

// Set by the thread that shows the windows, read by the one that computes.
extern std::atomic<bool> g_cancelRequested;

// One relaxed load: cheap enough for the inner levels of a transform.
inline void throwIfCancelled()
{
    if (g_cancelRequested.load(std::memory_order_relaxed))
        throw WorkCancelled();
}

// Steps of the work under way, for the progress bar: a loop whose number of steps is
// known beforehand reports how many it has done; total 0 means unknown. Steps of
// unequal work are counted in units of their work, and each says where it ends, so
// that the bar may move on through it at the pace of the steps before.
struct WorkProgress {
    std::atomic<long long> done{0};
    std::atomic<long long> total{0};
    std::atomic<long long> stepEnd{0};  // done once the step under way has ended
};
extern WorkProgress g_workProgress;

// The outermost loop of a computation reports its steps; loops inside it do not. A
// step of one unit need not say where it ends.
inline void reportProgress(long long done, long long total, long long stepEnd = -1)
{
    g_workProgress.stepEnd.store(stepEnd < 0 ? done + 1 : stepEnd, std::memory_order_relaxed);
    g_workProgress.done.store(done, std::memory_order_relaxed);
    g_workProgress.total.store(total, std::memory_order_relaxed);
}

// The work of a product of `digits` digits, in the units steps of unequal work count
// in. Its time grows faster than its length: by the transform's log, and, at millions
// of digits, by memory that no cache holds (measured, from 10^6 to 2 x 10^7 digits,
// about as the length to the power 1.25).
inline long long productWork(double digits)
{
    return static_cast<long long>(std::pow(digits, 1.25));
}

// Before a computation starts: no cancel asked for, no steps known.
void resetWorkState();
