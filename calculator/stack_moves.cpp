// The Stack menu: Swap, Roll Down, Roll Up, Over, Pick, Clear Stack, Negate and Last
// Operands. The moves exchange digit arrays, so they take a step per argument however
// long the numbers are, and undo makes the opposite move.
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/operand_checks.h"
#include "calculator/stack_rows.h"

namespace {

const char kNotEnoughArguments[] = "Not enough arguments";

// A move assignment exchanges the two numbers' digit arrays: it allocates nothing and
// cannot fail.
void exchange(BigNumber& a, BigNumber& b)
{
    a = std::move(b);
}

// The arguments a move changes: the top two of a swap, the top of a negation, all of
// a roll.
int firstMoved(StackMove move, int count)
{
    switch (move) {
    case StackMove::Swap:
        return count - 2;
    case StackMove::Negate:
        return count - 1;
    default:
        return 0;
    }
}

// Makes the move on `numbers` and returns the one that takes it back. Zero keeps its
// one form: negated, it stays 0.
StackMove moveNumbers(BigNumber* numbers, int size, StackMove move)
{
    switch (move) {
    case StackMove::Swap:
        exchange(numbers[0], numbers[1]);
        return StackMove::Swap;
    case StackMove::RollDown:
        for (int i = size - 1; i > 0; --i)
            exchange(numbers[i], numbers[i - 1]);
        return StackMove::RollUp;
    case StackMove::RollUp:
        for (int i = 0; i < size - 1; ++i)
            exchange(numbers[i], numbers[i + 1]);
        return StackMove::RollDown;
    case StackMove::Negate:
        if (!isZero(numbers[0]))
            numbers[0].negative = numbers[0].negative ? 0 : 1;
        return StackMove::Negate;
    case StackMove::None:
        break;
    }
    return StackMove::None;
}

}  // namespace

// The moved rows are rendered in their new places before the face is told; should
// memory run out meanwhile, the opposite move puts the stack back as it was.
StackMove Calculator::makeMove(StackMove move)
{
    const int first = firstMoved(move, count);
    const StackMove opposite = moveNumbers(arguments + first, count - first, move);
    std::vector<const char*> rows;
    try {
        rows = rowsOf(view.stackRowsChanged, arguments + first, count - first);
    } catch (...) {
        moveNumbers(arguments + first, count - first, opposite);
        throw;
    }
    changeRows(view.stackRowsChanged, count - first, rows);
    return opposite;
}

void Calculator::runMove(StackMove move, int least)
{
    if (count < least) {
        refuse(kNotEnoughArguments);
        return;
    }
    StackChange change;
    change.move = makeMove(move);
    recordChange(std::move(change));
}

void Calculator::swapTop()
{
    runMove(StackMove::Swap, 2);
}

void Calculator::rollDown()
{
    runMove(StackMove::RollDown, 2);
}

void Calculator::rollUp()
{
    runMove(StackMove::RollUp, 2);
}

void Calculator::negate()
{
    runMove(StackMove::Negate, 1);
}

void Calculator::copySecond()
{
    if (count < 2)
        refuse(kNotEnoughArguments);
    else
        pushCopyOf(count - 2);
}

void Calculator::pick()
{
    if (!view.selectedStackRow) {
        pickFromTop();
        return;
    }
    const int row = view.selectedStackRow();
    if (row < 0 || row >= count)
        refuse(kNotEnoughArguments);
    else
        pushCopyOf(row);
}

// The copy takes N's place: N goes into the undo history, and undo puts it back.
void Calculator::pickFromTop()
{
    if (count < 1) {
        refuse(kNotEnoughArguments);
        return;
    }
    if (const char* refusal = refusePickCount(arguments[count - 1], count - 1)) {
        refuse(refusal);
        return;
    }
    const int row = count - 1 - wholeValue(arguments[count - 1]);
    if (!makeRoomFor(arguments[row].length))
        return;
    BigNumber copy(arguments[row]);
    std::vector<const char*> rows = rowsOf(view.stackRowsChanged, &copy, 1);
    StackChange change = changeTakingTop(1);
    change.added = 1;
    arguments[count - 1] = std::move(copy);
    changeRows(view.stackRowsChanged, 1, rows);
    recordChange(std::move(change));
}

void Calculator::clearStack()
{
    if (count > 0)
        dropTop(count);
}

// Copies, as they were when the operator took them: the history keeps its own for
// undo. They are made before the history gives way to them, which may forget the very
// change they come from; so a push that cannot fit even then is refused first. They
// join the stack as one change.
void Calculator::pushLastOperands()
{
    const std::vector<const BigNumber*> operands = history.lastOperands();
    if (operands.empty()) {
        refuse(kNotEnoughArguments);
        return;
    }
    long long digits = 0;
    for (const BigNumber* operand : operands)
        digits += operand->length;
    if (const char* refusal = refuseHolding(digits, roomWithoutHistory())) {
        refuse(refusal);
        return;
    }
    std::vector<BigNumber> copies;
    copies.reserve(operands.size());  // grown later, it would copy them again
    for (const BigNumber* operand : operands)
        copies.push_back(*operand);
    if (makeRoomFor(digits))
        pushAll(copies.data(), static_cast<int>(copies.size()));
}
