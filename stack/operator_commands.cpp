// The ten operator buttons. Each takes its operands from the top of the stack, puts
// the result in their place, and shows it in "Last Argument".
#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "stack/operand_checks.h"

namespace {

// Inexact results (quotients, roots, negative powers) end in long runs of nines or
// zeros where the exact value would round; longer runs than this are cleaned up.
constexpr int kDigitRunLimit = 100;  // digits

// An operator on the two top arguments: `work` turns second into the result.
struct BinaryOperator {
    const char* (*refusal)(const BigNumber& second, const BigNumber& top, long long room);
    void (*work)(BigNumber& second, const BigNumber& top);
    bool cleansDigitRuns;
};

// An operator on the top argument: `work` turns it into the result.
struct UnaryOperator {
    const char* (*refusal)(const BigNumber& top, long long room);
    void (*work)(BigNumber& top);
    bool cleansDigitRuns;
};

const BinaryOperator kPlus = {
    refuseSum, [](BigNumber& second, const BigNumber& top) { second.add(top); }, false};
const BinaryOperator kMinus = {
    refuseSum, [](BigNumber& second, const BigNumber& top) { second.subtract(top); }, false};
const BinaryOperator kTimes = {
    refuseProduct, [](BigNumber& second, const BigNumber& top) { second.multiply(top); }, true};
const BinaryOperator kDivide = {
    refuseQuotient, [](BigNumber& second, const BigNumber& top) { second.divide(top); }, true};
// The engine reads exponents, orders and factorial arguments as machine ints; they are
// handed over as the int of their value, so an untrimmed form cannot convert to
// anything else.
const BinaryOperator kPower = {
    refusePower, [](BigNumber& second, const BigNumber& top) { second.power(BigNumber(wholeValue(top))); }, true};
const BinaryOperator kRoot = {
    refuseRoot, [](BigNumber& second, const BigNumber& top) { second = second.nthRoot(wholeValue(top)); }, true};

const UnaryOperator kSquare = {refuseSquare, [](BigNumber& top) { top = top.square(); }, true};
const UnaryOperator kSquareRoot = {refuseSquareRoot, [](BigNumber& top) { top = top.squareRoot(); }, true};
const UnaryOperator kFactorial = {
    refuseFactorial, [](BigNumber& top) { top = BigNumber(wholeValue(top)).factorial(); }, false};
const UnaryOperator kReciprocal = {refuseReciprocal, [](BigNumber& top) { top = top.reciprocal(); }, true};

// The operands' rows go, the result's row is appended, and "Last Argument" shows the
// result.
void replaceTopRows(ArgumentList& list, int rowsTaken, BigNumber& result)
{
    for (int row = list.count - 1; row >= list.count - rowsTaken; --row)
        deleteListRow(list.mainDialog, IDC_ARGUMENT_LIST, row);
    const char* text = result.toText();
    appendListRow(list.mainDialog, IDC_ARGUMENT_LIST, text);
    setFieldText(list.mainDialog, IDC_LAST_ARGUMENT, text);
}

// A refused command shows why and changes nothing: not the stack, not its rows, not
// "Last Argument". The work must fit beside every digit the stack and the data list
// hold, its operands among them.
void applyToTopTwo(ArgumentList& list, const BinaryOperator& op)
{
    showWaitCursor();
    BigNumber* arguments = list.arguments;
    int count = list.count;
    const char* refusal = count < 2 ? "Not enough arguments"
                                    : op.refusal(arguments[count - 2], arguments[count - 1], list.roomForDigits());
    if (refusal) {
        showError(list.mainDialog, refusal);
    } else {
        BigNumber& second = arguments[count - 2];
        op.work(second, arguments[count - 1]);
        if (op.cleansDigitRuns)
            second.roundDigitRuns(kDigitRunLimit);
        replaceTopRows(list, 2, second);
        list.count = count - 1;
    }
    showArrowCursor();
}

void applyToTop(ArgumentList& list, const UnaryOperator& op)
{
    showWaitCursor();
    BigNumber* arguments = list.arguments;
    int count = list.count;
    const char* refusal = count < 1 ? "Not enough arguments" : op.refusal(arguments[count - 1], list.roomForDigits());
    if (refusal) {
        showError(list.mainDialog, refusal);
    } else {
        BigNumber& top = arguments[count - 1];
        op.work(top);
        if (op.cleansDigitRuns)
            top.roundDigitRuns(kDigitRunLimit);
        replaceTopRows(list, 1, top);
    }
    showArrowCursor();
}

}  // namespace

void ArgumentList::applyPlus() { applyToTopTwo(*this, kPlus); }
void ArgumentList::applyMinus() { applyToTopTwo(*this, kMinus); }
void ArgumentList::applyTimes() { applyToTopTwo(*this, kTimes); }
void ArgumentList::applyDivide() { applyToTopTwo(*this, kDivide); }
void ArgumentList::applyPower() { applyToTopTwo(*this, kPower); }
void ArgumentList::applyRoot() { applyToTopTwo(*this, kRoot); }
void ArgumentList::applySquare() { applyToTop(*this, kSquare); }
void ArgumentList::applySquareRoot() { applyToTop(*this, kSquareRoot); }
void ArgumentList::applyFactorial() { applyToTop(*this, kFactorial); }
void ArgumentList::applyReciprocal() { applyToTop(*this, kReciprocal); }
