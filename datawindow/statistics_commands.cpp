// The main window's "Sum", "Avg" and "stddev": a statistic of the Data window's values
// is pushed onto the stack and shown in "Last Argument".
#include <utility>

#include "datawindow/data_window.h"
#include "number/settings.h"
#include "stack/argument_list.h"
#include "stack/computation.h"
#include "stack/operand_checks.h"

namespace {

// One value is too few even for "Sum".
constexpr int kLeastValues = 2;  // values

// Refusal and work are given the precision the command read when it started.
struct Statistic {
    const char* what;  // for the progress window
    const char* (*refusal)(const BigNumber* values, int count, int precision, long long room);
    BigNumber (*compute)(const BigNumber* values, int count, int precision);
};

// The average is the sum followed by a division that only adds places below it, so
// the average's bound holds for the sum too.
const char* refuseExact(const BigNumber* values, int count, int, long long room)
{
    return refuseAverage(values, count, room);
}

const Statistic kSum = {"the sum of the data", refuseExact,
                        [](const BigNumber* values, int count, int) { return sum(values, count); }};
const Statistic kAverage = {"the average of the data", refuseExact,
                            [](const BigNumber* values, int count, int) { return average(values, count); }};
const Statistic kStandardDeviation = {"the standard deviation of the data", refuseStandardDeviation, standardDeviation};

// The buttons are enabled only while the Data window is open; a press still on its way
// when it closed finds no controller and does nothing. The result is not cleaned of
// digit runs: it is shown as computed. The values are read off the main thread; the
// Data window's commands are turned away meanwhile, and should it close, its list
// stays until the computation has ended (detachDataWindow).
void pushStatistic(ArgumentList& list, const Statistic& statistic)
{
    if (!list.dataWindow)
        return;
    showWaitCursor();
    const BigNumber* values = nullptr;
    int count = list.dataWindow->getValues(values);
    WorkContext context(effectivePrecision());
    const char* refusal =
        count < kLeastValues ? "Not enough data" : list.refusalMakingRoom([&](long long room) {
            return statistic.refusal(values, count, context.precision, room);
        });
    if (refusal) {
        showError(list.mainDialog, refusal);
    } else {
        BigNumber result;
        computeThenCommit(
            list.mainDialog, statistic.what, context,
            [&] { result = statistic.compute(values, count, context.precision); },
            [&] {
                list.push(std::move(result));
                list.showInLastArgument(list.arguments[list.count - 1].toText());
            });
    }
    showArrowCursor();
}

}  // namespace

void ArgumentList::pushSum() { pushStatistic(*this, kSum); }
void ArgumentList::pushAverage() { pushStatistic(*this, kAverage); }
void ArgumentList::pushStandardDeviation() { pushStatistic(*this, kStandardDeviation); }
