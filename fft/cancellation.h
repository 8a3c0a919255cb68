#pragma once

#include <atomic>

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
// known beforehand reports how many it has done; total 0 means unknown.
struct WorkProgress {
    std::atomic<long long> done{0};
    std::atomic<long long> total{0};
};
extern WorkProgress g_workProgress;

// The outermost loop of a computation reports its steps; loops inside it do not.
inline void reportProgress(long long done, long long total)
{
    g_workProgress.done.store(done, std::memory_order_relaxed);
    g_workProgress.total.store(total, std::memory_order_relaxed);
}

// Before a computation starts: no cancel asked for, no steps known.
void resetWorkState();
