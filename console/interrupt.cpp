#include "console/interrupt.h"

#include <atomic>
#include <csignal>

namespace {

// A signal handler may touch nothing but lock-free atomics: these three, and the cancel
// check's own flag (CancelCheck::requestCancel is one relaxed store to a std::atomic<bool>).
static_assert(std::atomic<bool>::is_always_lock_free, "the interrupt flags must be lock-free");
static_assert(std::atomic<int>::is_always_lock_free, "the count of handlers must be lock-free");
static_assert(std::atomic<CancelCheck*>::is_always_lock_free, "the running check must be lock-free");

std::atomic<bool> interruptSeen{false};
std::atomic<CancelCheck*> runningCheck{nullptr};
// Handlers between their reading of runningCheck and their last use of it. On Windows
// the handler runs on a thread of its own, and on POSIX it may run on the progress
// line's thread: the check must outlive every handler that has read it.
std::atomic<int> handlersInside{0};

extern "C" void onInterrupt(int)
{
    handlersInside.fetch_add(1);
    interruptSeen.store(true);
    if (CancelCheck* check = runningCheck.load())
        check->requestCancel();
    handlersInside.fetch_sub(1);
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace

void installInterruptHandler()
{
    std::signal(SIGINT, onInterrupt);
}

bool interrupted()
{
    return interruptSeen.load();
}

// A Ctrl+C that came just before the check was published has set the flag only; the
// check is cancelled here then, so the command stops at its first look.
InterruptibleScope::InterruptibleScope(CancelCheck& check)
{
    runningCheck.store(&check);
    if (interruptSeen.load())
        check.requestCancel();
}

// Sequentially consistent: a handler that counts itself in after the wait has ended
// reads runningCheck after it was cleared, and so finds no check.
InterruptibleScope::~InterruptibleScope()
{
    runningCheck.store(nullptr);
    while (handlersInside.load() != 0) {
        // A handler takes a few atomic steps; it is waited for as they run.
    }
}
