// File > Open Stack..., Save Stack... and Save Number...: the stack's numbers to and
// from files of numbers (number_file.h), whole whatever the display settings. The
// reading, parsing and writing are a command's work, as long as any other's: a
// cancel or a failure changes nothing, and a cancelled save leaves the file that was
// there as it was.
#include <string>

#include "calculator/calculator.h"
#include "calculator/held_operands.h"
#include "calculator/number_file.h"
#include "number/settings.h"

// A file is pushed whole or not at all: every line is read and checked first. As for
// every command, the undo history gives way to the numbers when they fit without it:
// the push that records the change forgets the oldest changes as far as it must.
void Calculator::openStack(const char* path)
{
    const std::string file(path);
    const long long room = roomWithoutHistory();
    NumberFileContents contents;
    bool read = false;
    WorkContext context(effectivePrecision());
    computeThenCommit(
        "the stack from the file", context, [&] { contents = readNumberFile(file.c_str(), room); },
        [&] {
            read = true;
            if (contents.outcome == NumberFileContents::Outcome::Read)
                pushAll(contents.numbers.get(), contents.count);
        });
    if (read && contents.outcome != NumberFileContents::Outcome::Read)
        refuse(contents.refusal.c_str());
}

void Calculator::saveStack(const char* path)
{
    saveNumbers(path, 0, count);
}

bool Calculator::hasNumberToSave()
{
    if (count == 0)
        refuse("Not enough arguments");
    return count > 0;
}

void Calculator::saveNumber(const char* path, int row)
{
    if (hasNumberToSave())
        saveNumbers(path, row >= 0 && row < count ? row : count - 1, 1);
}

void Calculator::saveNumbers(const char* path, int first, int saved)
{
    const std::string file(path);
    HeldOperands held({&arguments, &count, first, saved});
    const char* refusal = nullptr;
    bool written = false;
    WorkContext context(effectivePrecision());
    computeThenCommit(
        saved == 1 ? "the number into the file" : "the stack into the file", context,
        [&] {
            const Operands numbers = held.operands();
            refusal = writeNumberFile(file.c_str(), numbers.values, numbers.count);
        },
        [&] { written = true; });
    held.giveBack();
    if (written && refusal)
        refuse(refusal);
}
