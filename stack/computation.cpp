#include "stack/computation.h"

#include <new>
#include <vector>

#include "fft/cancellation.h"

namespace {

enum class ComputationOutcome { Finished, Cancelled, OutOfMemory };

// Main thread only.
bool running = false;
std::vector<std::function<void()>> stepsAfterComputation;

// On the work thread: nothing escapes it.
ComputationOutcome outcomeOf(const std::function<void()>& compute)
{
    try {
        compute();
        return ComputationOutcome::Finished;
    } catch (const WorkCancelled&) {
        return ComputationOutcome::Cancelled;
    } catch (const std::bad_alloc&) {
        return ComputationOutcome::OutOfMemory;
    }
}

void runStepsAfterComputation()
{
    std::vector<std::function<void()>> steps;
    steps.swap(stepsAfterComputation);
    for (const std::function<void()>& step : steps)
        step();
}

// Runs `compute` off the main thread and returns how it ended: a cancel (WorkCancelled)
// or a failed allocation (std::bad_alloc) unwinds it with nothing kept. The outcome is
// written on the work thread and read here after it has ended: the thread's end orders
// the two.
ComputationOutcome runComputation(WindowHandle mainDialog, const char* what, const std::function<void()>& compute)
{
    ComputationOutcome outcome = ComputationOutcome::Finished;
    resetWorkState();
    running = true;
    runOnWorkThread(mainDialog, what, [&outcome, &compute] { outcome = outcomeOf(compute); });
    // A cancel asked for as the work ended wins over its result: it was pressed first.
    if (outcome == ComputationOutcome::Finished && g_cancelRequested.load())
        outcome = ComputationOutcome::Cancelled;
    running = false;
    resetWorkState();  // a cancel asked for at the very end must not reach later work
    runStepsAfterComputation();
    return outcome;
}

}  // namespace

void computeThenCommit(WindowHandle mainDialog, const char* what, const std::function<void()>& compute,
                       const std::function<void()>& commit)
{
    ComputationOutcome outcome = runComputation(mainDialog, what, compute);
    if (outcome == ComputationOutcome::Finished) {
        try {
            commit();
        } catch (const std::bad_alloc&) {
            outcome = ComputationOutcome::OutOfMemory;
        }
    }
    if (outcome == ComputationOutcome::OutOfMemory)
        showError(mainDialog, "Not enough memory");
}

bool computationRunning()
{
    return running;
}

void afterComputation(const std::function<void()>& step)
{
    if (running)
        stepsAfterComputation.push_back(step);
    else
        step();
}

void cancelComputation()
{
    if (running)
        g_cancelRequested.store(true);
}
