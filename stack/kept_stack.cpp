#include "stack/kept_stack.h"

#include <cstdio>
#include <utility>

#include "stack/argument_list.h"
#include "calculator/file_services.h"
#include "calculator/number_file.h"

namespace {

// Damaged state files kept aside, at most: one per start that found one.
constexpr int kAsideNames = 1000;

// The digits a choice file may hold: its one digit, and room for nothing bigger.
constexpr long long kChoiceDigits = 1;

std::string asideName(const std::string& folder, int n)
{
    return folder + (n == 1 ? "/stack.damaged.txt" : "/stack.damaged-" + std::to_string(n) + ".txt");
}

// Only a choice file that holds the one number 1 turns keeping on: a missing or
// damaged one leaves it off, as at first.
bool readChoice(const std::string& path)
{
    NumberFileContents contents = readNumberFile(path.c_str(), kChoiceDigits);
    return contents.outcome == NumberFileContents::Outcome::Read && contents.count == 1 &&
           contents.numbers[0].toInt() == 1;
}

}  // namespace

KeptStack::KeptStack(std::string stateFolder)
    : folder(std::move(stateFolder)), on(!folder.empty() && readChoice(choicePath()))
{
}

std::string KeptStack::statePath() const
{
    return folder + "/stack.txt";
}

std::string KeptStack::choicePath() const
{
    return folder + "/keep_stack.txt";
}

bool KeptStack::choose(bool keep)
{
    const BigNumber choice(keep ? 1 : 0);
    if (folder.empty() || writeNumberFile(choicePath().c_str(), &choice, 1))
        return false;
    on = keep;
    return true;
}

void KeptStack::restore(ArgumentList& list)
{
    if (!on)
        return;
    NumberFileContents contents = readNumberFile(statePath().c_str(), list.calculator.roomForDigits());
    switch (contents.outcome) {
    case NumberFileContents::Outcome::Read:
        list.calculator.pushAll(contents.numbers.get(), contents.count);
        break;
    case NumberFileContents::Outcome::Missing:
        break;
    case NumberFileContents::Outcome::Refused:
        moveDamagedStateAside();
        break;
    }
}

void KeptStack::moveDamagedStateAside()
{
    stateMayBeWritten = false;
    for (int n = 1; n <= kAsideNames && !stateMayBeWritten; ++n)
        stateMayBeWritten = moveFileAside(statePath().c_str(), asideName(folder, n).c_str());
}

const char* KeptStack::keep(const ArgumentList& list)
{
    if (!stateMayBeWritten)
        return on ? kCannotSaveFile : nullptr;
    if (!on) {
        std::remove(statePath().c_str());
        return nullptr;
    }
    return writeNumberFile(statePath().c_str(), list.calculator.arguments, list.calculator.count);
}
