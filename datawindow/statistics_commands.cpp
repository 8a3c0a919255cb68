// The main window's "Sum", "Avg" and "stddev": a statistic of the Data window's values
// is pushed onto the stack and shown in "Last Argument".
#include <utility>

#include "datawindow/data_window.h"
#include "stack/argument_list.h"
#include "stack/computation.h"
#include "stack/operand_checks.h"

namespace {

// One value is too few even for "Sum".
constexpr int kLeastValues = 2;  // values

struct Statistic {
    const char* what;  // for the progress window
    const char* (*refusal)(const BigNumber* values, int count, long long room);
    BigNumber (*compute)(const BigNumber* values, int count);
};

// The average is the sum followed by a division that only adds places below it, so
// the average's bound holds for the sum too.
const Statistic kSum = {"the sum of the data", refuseAverage, sum};
const Statistic kAverage = {"the average of the data", refuseAverage, average};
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
    const char* refusal =
        count < kLeastValues ? "Not enough data" : list.refusalMakingRoom([&](long long room) {
            return statistic.refusal(values, count, room);
        });
    if (refusal) {
        showError(list.mainDialog, refusal);
    } else {
        BigNumber result;
        computeThenCommit(
            list.mainDialog, statistic.what, [&] { result = statistic.compute(values, count); },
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
