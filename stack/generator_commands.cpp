// The three generator buttons: "pi", "e" and "Rand" push a new value at the current
// precision. They leave "Last Argument" as it was.
#include "generators/generators.h"
#include "stack/argument_list.h"
#include "stack/operand_checks.h"

namespace {

// pi and e arrive as text, which the list parses and pushes.
void pushConstant(ArgumentList& list, char* (*compute)())
{
    showWaitCursor();
    if (const char* refusal = list.refusalMakingRoom(refuseGenerated)) {
        showError(list.mainDialog, refusal);
    } else {
        char* text = compute();
        list.push(BigNumber(text));
        delete[] text;
    }
    showArrowCursor();
}

}  // namespace

void ArgumentList::pushPi() { pushConstant(*this, computePi); }
void ArgumentList::pushE() { pushConstant(*this, computeE); }

// Quick enough to need no wait cursor.
void ArgumentList::pushRandom()
{
    if (const char* refusal = refusalMakingRoom(refuseGenerated))
        showError(mainDialog, refusal);
    else
        push(randomNumber());
}
