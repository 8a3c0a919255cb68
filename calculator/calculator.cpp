#include "calculator/calculator.h"

#include <memory>
#include <utility>
#include <vector>

#include "calculator/operand_checks.h"
#include "calculator/stack_rows.h"
#include "number/result_size.h"

long long digitsOf(const BigNumber* numbers, int count)
{
    long long digits = 0;
    for (int i = 0; i < count; ++i)
        digits += numbers[i].length;
    return digits;
}

Calculator::Calculator()
    : arguments(new BigNumber[1]), count(0), dataValues(nullptr), dataCount(0), maxHeldDigits(kMaxHeldDigits)
{
}

Calculator::~Calculator()
{
    delete[] arguments;
    delete[] dataValues;
}

void Calculator::refuse(const char* message)
{
    if (view.refuse)
        view.refuse(message);
}

// The array grows by exactly one element; the arguments' digit arrays move into it,
// so a push costs one step per argument however long they are.
void Calculator::push(BigNumber value)
{
    pushAll(&value, 1);
}

// The rows are rendered first; the values join as one change: one undo takes them all
// back.
void Calculator::pushAll(BigNumber* values, int valueCount)
{
    std::vector<const char*> rows = rowsOf(view.stackRowsChanged, values, valueCount);
    growWith(values, valueCount);
    changeRows(view.stackRowsChanged, 0, rows);
}

void Calculator::growWith(BigNumber* values, int valueCount)
{
    BigNumber* grown = new BigNumber[count + valueCount];
    for (int i = 0; i < count; ++i)
        grown[i] = std::move(arguments[i]);
    for (int i = 0; i < valueCount; ++i)
        grown[count + i] = std::move(values[i]);
    delete[] arguments;
    arguments = grown;
    count += valueCount;
    StackChange change;
    change.added = valueCount;
    recordChange(std::move(change));
}

// The operands move into the undo history, with what "Last Argument" showed; there
// "Last Operands" finds them.
void Calculator::replaceTop(int taken, BigNumber result)
{
    const char* shown = view.stackRowsChanged || view.showLastArgument ? result.toText() : nullptr;
    std::vector<const char*> rows;
    if (view.stackRowsChanged)
        rows.push_back(shown);
    std::string shownBefore = view.lastArgument ? view.lastArgument() : std::string();
    StackChange change = changeTakingTop(taken);
    change.added = 1;
    change.holdsOperands = true;
    change.operandsTaken = taken;
    change.setsLastArgument = view.showLastArgument != nullptr;
    change.lastArgument = std::move(shownBefore);
    arguments[count - taken] = std::move(result);
    count -= taken - 1;
    changeRows(view.stackRowsChanged, taken, rows);
    if (view.showLastArgument)
        view.showLastArgument(shown);
    recordChange(std::move(change));
}

void Calculator::showInLastArgument(const char* text)
{
    if (!view.showLastArgument)
        return;
    std::string before = view.lastArgument ? view.lastArgument() : std::string();
    view.showLastArgument(text);
    history.noteLastArgument(std::move(before));
    keepWithinBudget();
}

// The number joins the stack without a copy of its digits.
bool Calculator::pushNumberText(const char* text)
{
    if (!isNumberText(text)) {
        refuse("Invalid Number");
        return false;
    }
    BigNumber number(text);
    if (!makeRoomFor(number.length))
        return false;
    push(std::move(number));
    return true;
}

void Calculator::deleteArgument()
{
    if (count > 0)
        dropTop(1);
}

void Calculator::copyArgument()
{
    if (count > 0)
        pushCopyOf(count - 1);
}

// The arguments move into the undo history.
void Calculator::dropTop(int dropped)
{
    StackChange change = changeTakingTop(dropped);
    count -= dropped;
    changeRows(view.stackRowsChanged, dropped, {});
    recordChange(std::move(change));
}

void Calculator::pushCopyOf(int row)
{
    if (makeRoomFor(arguments[row].length))
        push(arguments[row]);
}

long long Calculator::heldDigits() const
{
    return digitsOf(arguments, count) + digitsOf(dataValues, dataCount);
}

// What the undo history keeps counts against the budget too.
long long Calculator::roomForDigits() const
{
    return roomWithoutHistory() - history.heldDigits();
}

long long Calculator::roomWithoutHistory() const
{
    return maxHeldDigits - heldDigits();
}

bool Calculator::makeRoomFor(long long digits)
{
    const char* refusal = refusalMakingRoom([digits](long long room) { return refuseHolding(digits, room); });
    if (refusal)
        refuse(refusal);
    return refusal == nullptr;
}

// The history gives way to the work, oldest change first, but only when forgetting it
// all would let the work run: a command refused anyway forgets nothing.
const char* Calculator::refusalMakingRoom(const std::function<const char*(long long room)>& refusal)
{
    const char* refused = refusal(roomForDigits());
    if (!refused || refusal(roomWithoutHistory()))
        return refused;
    while (refused && history.forgetOldest())
        refused = refusal(roomForDigits());
    return refused;
}
