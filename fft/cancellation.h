#pragma once

#include <atomic>

// A long computation runs on a thread of its own, and whoever started it may cancel
// it. The engine's long loops call throwIfCancelled() once a step; when a cancel has
// been asked for, it unwinds the whole computation with WorkCancelled. Every
// operation builds its result as a new value from operands it does not change, so
// the unwinding drops only the computation's own numbers.
struct WorkCancelled {};

// The cancel of one computation: asked for from any thread, looked at by the thread
// that computes.
class CancelCheck {
public:
    void requestCancel() noexcept { requested.store(true, std::memory_order_relaxed); }
    bool isRequested() const noexcept { return requested.load(std::memory_order_relaxed); }

    // One relaxed load: cheap enough for the inner levels of a transform.
    void throwIfCancelled() const
    {
        if (requested.load(std::memory_order_relaxed))
            throw WorkCancelled();
    }

private:
    std::atomic<bool> requested{false};
};

// The check the engine's loops look at on this thread: the one a CancelScope has
// installed, else one that is never cancelled. Defined inline here, so that every file
// sees its constant start and reads it directly rather than through a thread-local
// wrapper function, in which the undefined-behaviour sanitizer met a null pointer.
inline const CancelCheck kNeverCancelled{};
inline thread_local const CancelCheck* t_installedCancelCheck = &kNeverCancelled;

inline void throwIfCancelled()
{
    t_installedCancelCheck->throwIfCancelled();
}

// Installs a check on this thread for the scope's life, and the one before it again
// at its end.
class CancelScope {
public:
    explicit CancelScope(const CancelCheck& check) : previous(t_installedCancelCheck)
    {
        t_installedCancelCheck = &check;
    }
    ~CancelScope() { t_installedCancelCheck = previous; }
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

private:
    const CancelCheck* previous;
};
