#include "stack/computation.h"

#include <new>
#include <vector>

namespace {

enum class ComputationOutcome { Finished, Cancelled, OutOfMemory };

// Main thread only: the context of the computation under way, or none.
WorkContext* running = nullptr;
const ProgressSink noProgress;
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
ComputationOutcome runComputation(WindowHandle mainDialog, const char* what, WorkContext& context,
                                  const std::function<void()>& compute)
{
    ComputationOutcome outcome = ComputationOutcome::Finished;
    running = &context;
    runOnWorkThread(mainDialog, what, [&outcome, &context, &compute] {
        const WorkScope scope(context);
        outcome = outcomeOf(compute);
    });
    // A cancel asked for as the work ended wins over its result: it was pressed first.
    if (outcome == ComputationOutcome::Finished && context.cancel.isRequested())
        outcome = ComputationOutcome::Cancelled;
    running = nullptr;
    runStepsAfterComputation();
    return outcome;
}

}  // namespace

void computeThenCommit(WindowHandle mainDialog, const char* what, WorkContext& context,
                       const std::function<void()>& compute, const std::function<void()>& commit)
{
    ComputationOutcome outcome = runComputation(mainDialog, what, context, compute);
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
    return running != nullptr;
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
        running->cancel.requestCancel();
}

const ProgressSink& computationProgress()
{
    return running ? running->progress : noProgress;
}
