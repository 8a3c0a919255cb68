#pragma once

#include <atomic>
#include <cmath>

#include "fft/cancellation.h"

// Steps of the work under way, for a progress bar: the outermost loop of a
// computation whose number of steps is known beforehand reports how many it has
// done; loops inside it do not, unless a ProgressPart gives them a share. Total 0
// means unknown. Steps of unequal work are counted in units of their work, and each
// says where it ends, so that the bar may move on through it at the pace of the steps
// before. Written by the thread that computes, read by any.
class ProgressSink {
public:
    void report(long long done, long long total, long long stepEnd) noexcept
    {
        endOfStep.store(stepEnd, std::memory_order_relaxed);
        doneSteps.store(done, std::memory_order_relaxed);
        totalSteps.store(total, std::memory_order_relaxed);
    }
    long long done() const noexcept { return doneSteps.load(std::memory_order_relaxed); }
    long long total() const noexcept { return totalSteps.load(std::memory_order_relaxed); }
    long long stepEnd() const noexcept { return endOfStep.load(std::memory_order_relaxed); }  // done once the step ends

private:
    std::atomic<long long> doneSteps{0};
    std::atomic<long long> totalSteps{0};
    std::atomic<long long> endOfStep{0};
};

// What one long operation of a command works with: the precision the command read
// from its setting when it started, the check of its cancel and the report of its
// steps. The command passes the precision to the engine operations it calls, and
// installs the rest on the thread that computes (WorkScope), where the engine's
// long loops look at the check and report their steps.
struct WorkContext {
    explicit WorkContext(int commandPrecision) : precision(commandPrecision) {}
    WorkContext(const WorkContext&) = delete;
    WorkContext& operator=(const WorkContext&) = delete;

    const int precision;  // digits of reciprocals, quotients, roots, pi, e and Rand
    CancelCheck cancel;
    ProgressSink progress;
};

// The sink the engine's loops report to on this thread: the one a WorkScope has
// installed, else one that nothing reads. Inline, as the installed cancel check is.
inline ProgressSink g_unreadProgress;
inline thread_local ProgressSink* t_installedProgressSink = &g_unreadProgress;

// A step of a computation that is itself a computation with steps (the reciprocal of a
// quotient): while it runs, the steps it reports fill that step's share of the bar,
// from `begin` to `end` of `total` units, rather than the whole. Of the thread that
// computes.
struct ProgressFrame {
    long long begin;
    long long end;
    long long total;  // 0: the steps reported fill the whole bar
};
inline thread_local ProgressFrame t_progressFrame{0, 0, 0};

// `value` of `total` units of the step under way, in the units of the frame.
inline long long framed(long long value, long long total)
{
    const ProgressFrame& frame = t_progressFrame;
    return frame.begin + static_cast<long long>(static_cast<double>(frame.end - frame.begin) *
                                                static_cast<double>(value) / static_cast<double>(total));
}

// A step of one unit need not say where it ends.
inline void reportProgress(long long done, long long total, long long stepEnd = -1)
{
    if (stepEnd < 0)
        stepEnd = done + 1;
    if (t_progressFrame.total > 0 && total > 0) {
        done = framed(done, total);
        stepEnd = framed(stepEnd, total);
        total = t_progressFrame.total;
    }
    t_installedProgressSink->report(done, total, stepEnd);
}

// Reports the step from `begin` to `end` of `total` units and, while it lives, gives
// the steps reported inside it that share of the bar. Parts nest.
class ProgressPart {
public:
    ProgressPart(long long begin, long long end, long long total) : outer(t_progressFrame)
    {
        reportProgress(begin, total, end);
        if (outer.total > 0 && total > 0) {
            begin = framed(begin, total);
            end = framed(end, total);
            total = outer.total;
        }
        t_progressFrame = ProgressFrame{begin, end, total};
    }
    ~ProgressPart() { t_progressFrame = outer; }
    ProgressPart(const ProgressPart&) = delete;
    ProgressPart& operator=(const ProgressPart&) = delete;

private:
    ProgressFrame outer;
};

// The work of a product of `digits` digits, in the units steps of unequal work count
// in: that of its transform, n log n in its points, whose number is a power of two (so
// products of 7 and of 10 million digits cost about alike).
long long productWork(double digits);

// Installs a context's cancel check and progress sink on this thread for the
// scope's life, and those before them again at its end.
class WorkScope {
public:
    explicit WorkScope(WorkContext& context)
        : cancelScope(context.cancel), previousSink(t_installedProgressSink)
    {
        t_installedProgressSink = &context.progress;
    }
    ~WorkScope() { t_installedProgressSink = previousSink; }
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

private:
    CancelScope cancelScope;
    ProgressSink* previousSink;
};
