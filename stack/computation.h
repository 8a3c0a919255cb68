#pragma once

#include <functional>

#include "number/work_context.h"
#include "stack/window_services.h"

// A command's long part, its computation, runs on a thread of its own while the main
// thread goes on handling the windows; the command then puts the result in place on the
// main thread. The computation reads operands that nothing changes meanwhile: while it
// runs, every command of both windows is turned away, so the stack, the lists and the
// settings are changed by the main thread alone, before and after it.

// Main thread. `compute` off the main thread with `context` installed there (its
// cancel check and progress sink; the command passes its precision to the engine),
// then `commit` on the main thread when it finished. A cancelled computation changes
// nothing; one that runs out of memory, in the computation or in the commit, shows
// "Not enough memory" and changes nothing (commit must throw with everything as it was).
void computeThenCommit(WindowHandle mainDialog, const char* what, WorkContext& context,
                       const std::function<void()>& compute, const std::function<void()>& commit);

// Main thread. Whether a computation is under way: the windows turn commands away.
bool computationRunning();

// Main thread. Runs `step` now, or once the computation under way has ended: for what
// would take away something the computation may be reading.
void afterComputation(const std::function<void()>& step);

// Main thread. Asks the computation under way, if any, to stop soon.
void cancelComputation();

// Main thread. The steps the computation under way has reported; none (0 of 0) when
// none runs.
const ProgressSink& computationProgress();

// The window service beneath: runs `job`, which throws nothing, on a thread of its own
// and returns once it has ended. Meanwhile the main thread handles its windows'
// messages and, should the job last, shows a progress window that tells `what` is being
// computed and offers to cancel it.
void runOnWorkThread(WindowHandle mainDialog, const char* what, const std::function<void()>& job);
