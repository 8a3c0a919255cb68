#pragma once

#include <atomic>

#include "fft/cancellation.h"

// Steps of the work under way, for a progress bar: the outermost loop of a
// computation whose number of steps is known beforehand reports how many it has
// done; loops inside it do not. Total 0 means unknown. Written by the thread that
// computes, read by any.
class ProgressSink {
public:
    void report(long long done, long long total) noexcept
    {
        doneSteps.store(done, std::memory_order_relaxed);
        totalSteps.store(total, std::memory_order_relaxed);
    }
    long long done() const noexcept { return doneSteps.load(std::memory_order_relaxed); }
    long long total() const noexcept { return totalSteps.load(std::memory_order_relaxed); }

private:
    std::atomic<long long> doneSteps{0};
    std::atomic<long long> totalSteps{0};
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
// installed, else one that nothing reads.
extern thread_local ProgressSink* t_installedProgressSink;

inline void reportProgress(long long done, long long total)
{
    t_installedProgressSink->report(done, total);
}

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
