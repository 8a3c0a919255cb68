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

// A step of a computation that is itself a computation with steps (the reciprocal of a
// quotient): while it runs, the steps it reports fill that step's share of the bar,
// from `begin` to `end` of `total` units, rather than the whole. Work thread only.
struct ProgressFrame {
    long long begin;
    long long end;
    long long total;  // 0: the steps reported fill the whole bar
};
extern ProgressFrame g_progressFrame;

// `value` of `total` units of the step under way, in the units of the frame.
inline long long framed(long long value, long long total)
{
    const ProgressFrame& frame = g_progressFrame;
    return frame.begin + static_cast<long long>(static_cast<double>(frame.end - frame.begin) *
                                                static_cast<double>(value) / static_cast<double>(total));
}

// The outermost loop of a computation reports its steps; loops inside it do not,
// unless a ProgressPart gives them a share. A step of one unit need not say where it
// ends.
inline void reportProgress(long long done, long long total, long long stepEnd = -1)
{
    if (stepEnd < 0) {
        stepEnd = done + 1;
    }
    if (g_progressFrame.total > 0 && total > 0) {
        done = framed(done, total);
        stepEnd = framed(stepEnd, total);
        total = g_progressFrame.total;
    }
    g_workProgress.stepEnd.store(stepEnd, std::memory_order_relaxed);
    g_workProgress.done.store(done, std::memory_order_relaxed);
    g_workProgress.total.store(total, std::memory_order_relaxed);
}

// Reports the step from `begin` to `end` of `total` units and, while it lives, gives
// the steps reported inside it that share of the bar. Parts nest.
class ProgressPart {
public:
    ProgressPart(long long begin, long long end, long long total) : outer(g_progressFrame)
    {
        reportProgress(begin, total, end);
        if (outer.total > 0 && total > 0) {
            begin = framed(begin, total);
            end = framed(end, total);
            total = outer.total;
        }
        g_progressFrame = ProgressFrame{begin, end, total};
    }
    ~ProgressPart() { g_progressFrame = outer; }
    ProgressPart(const ProgressPart&) = delete;
    ProgressPart& operator=(const ProgressPart&) = delete;

private:
    ProgressFrame outer;
};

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
