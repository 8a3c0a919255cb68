// File > Open Stack..., Save Stack... and Save Number...: the stack's numbers to and
// from files of numbers (number_file.h), whole whatever the display settings.
#include "stack/argument_list.h"
#include "stack/number_file.h"

// A file is pushed whole or not at all: every line is read and checked first. As for
// every command, the undo history gives way to the numbers when they fit without it:
// the push that records the change forgets the oldest changes as far as it must.
void ArgumentList::openStack(const char* path)
{
    NumberFileContents contents = readNumberFile(path, calculator.roomWithoutHistory());
    if (contents.outcome != NumberFileContents::Outcome::Read) {
        showError(mainDialog, contents.refusal.c_str());
        return;
    }
    calculator.pushAll(contents.numbers.get(), contents.count);
}

void ArgumentList::saveStack(const char* path)
{
    if (const char* refusal = writeNumberFile(path, calculator.arguments, calculator.count))
        showError(mainDialog, refusal);
}

bool ArgumentList::hasNumberToSave()
{
    if (calculator.count == 0)
        showError(mainDialog, "Not enough arguments");
    return calculator.count > 0;
}

void ArgumentList::saveNumber(const char* path)
{
    if (!hasNumberToSave())
        return;
    if (const char* refusal = writeNumberFile(path, &calculator.arguments[selectedOrTopRow()], 1))
        showError(mainDialog, refusal);
}
