#pragma once

#include <functional>

#include "stack/window_services.h"

// A command's long part, its computation, runs on a thread of its own while the main
// thread goes on handling the windows; the command then puts the result in place on the
// main thread. The computation reads operands that nothing changes meanwhile: while it
// runs, every command of both windows is turned away, so the stack, the lists and the
// settings are changed by the main thread alone, before and after it.

// Main thread. `compute` off the main thread, then `commit` on it when it finished. A
// cancelled computation changes nothing; one that runs out of memory, in the
// computation or in the commit, shows "Not enough memory" and changes nothing (commit
// must throw with everything as it was).
void computeThenCommit(WindowHandle mainDialog, const char* what, const std::function<void()>& compute,
                       const std::function<void()>& commit);

// Main thread. Whether a computation is under way: the windows turn commands away.
bool computationRunning();

// Main thread. Runs `step` now, or once the computation under way has ended: for what
// would take away something the computation may be reading.
void afterComputation(const std::function<void()>& step);

// Main thread. Asks the computation under way, if any, to stop soon.
void cancelComputation();

// The window service beneath: runs `job`, which throws nothing, on a thread of its own
// and returns once it has ended. Meanwhile the main thread handles its windows'
// messages and, should the job last, shows a progress window that tells `what` is being
// computed and offers to cancel it.
void runOnWorkThread(WindowHandle mainDialog, const char* what, const std::function<void()>& job);
