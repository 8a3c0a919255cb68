// The three generator buttons: "pi", "e" and "Rand" push a new value at the current
// precision. They leave "Last Argument" as it was.
#include <memory>
#include <utility>

#include "generators/generators.h"
#include "number/settings.h"
#include "stack/argument_list.h"
#include "stack/computation.h"
#include "stack/operand_checks.h"

namespace {

// pi and e arrive as text, which is parsed off the main thread too; the list pushes
// the number on the main thread.
void pushConstant(ArgumentList& list, const char* what, char* (*compute)(int places))
{
    showWaitCursor();
    WorkContext context(effectivePrecision());
    if (const char* refusal =
            list.refusalMakingRoom([&](long long room) { return refuseGenerated(context.precision, room); })) {
        showError(list.mainDialog, refusal);
    } else {
        BigNumber constant;
        computeThenCommit(
            list.mainDialog, what, context,
            [&] {
                const std::unique_ptr<char[]> text(compute(context.precision));
                constant = BigNumber(text.get());
            },
            [&] { list.push(std::move(constant)); });
    }
    showArrowCursor();
}

}  // namespace

void ArgumentList::pushPi() { pushConstant(*this, "pi", computePi); }
void ArgumentList::pushE() { pushConstant(*this, "e", computeE); }

// Quick enough to need no wait cursor.
void ArgumentList::pushRandom()
{
    const int digitCount = effectivePrecision();
    if (const char* refusal =
            refusalMakingRoom([digitCount](long long room) { return refuseGenerated(digitCount, room); }))
        showError(mainDialog, refusal);
    else
        push(randomNumber(digitCount));
}
