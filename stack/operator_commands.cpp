// The ten operator buttons. Each takes its operands from the top of the stack, puts
// the result in their place, and shows it in "Last Argument".
#include <utility>

#include "number/settings.h"
#include "stack/argument_list.h"
#include "stack/computation.h"
#include "stack/operand_checks.h"

namespace {

// Inexact results (quotients, roots, negative powers) end in long runs of nines or
// zeros where the exact value would round; longer runs than this are cleaned up.
constexpr int kDigitRunLimit = 100;  // digits

// An operator on the two top arguments: `work` makes the result as a new value and
// leaves its operands as they are, so the stack changes only once the result is whole.
// Both are given the precision the command read when it started.
struct BinaryOperator {
    const char* what;  // for the progress window
    const char* (*refusal)(const BigNumber& second, const BigNumber& top, int precision, long long room);
    BigNumber (*work)(const BigNumber& second, const BigNumber& top, int precision);
    bool cleansDigitRuns;
};

// An operator on the top argument, likewise.
struct UnaryOperator {
    const char* what;
    const char* (*refusal)(const BigNumber& top, int precision, long long room);
    BigNumber (*work)(const BigNumber& top, int precision);
    bool cleansDigitRuns;
};

const BinaryOperator kPlus = {
    "the sum x + y",
    [](const BigNumber& second, const BigNumber& top, int, long long room) { return refuseSum(second, top, room); },
    [](const BigNumber& second, const BigNumber& top, int) { return second.plus(top); }, false};
const BinaryOperator kMinus = {
    "the difference x - y",
    [](const BigNumber& second, const BigNumber& top, int, long long room) { return refuseSum(second, top, room); },
    [](const BigNumber& second, const BigNumber& top, int) { return second.minus(top); }, false};
const BinaryOperator kTimes = {
    "the product x times y",
    [](const BigNumber& second, const BigNumber& top, int, long long room) { return refuseProduct(second, top, room); },
    [](const BigNumber& second, const BigNumber& top, int) { return second.times(top); }, true};
const BinaryOperator kDivide = {
    "the quotient x / y", refuseQuotient,
    [](const BigNumber& second, const BigNumber& top, int precision) { return second.dividedBy(top, precision); },
    true};
// The engine reads exponents, orders and factorial arguments as machine ints; they are
// handed over as the int of their value, so an untrimmed form cannot convert to
// anything else.
const BinaryOperator kPower = {"the power x^y", refusePower,
                               [](const BigNumber& second, const BigNumber& top, int precision) {
                                   return second.integerPower(wholeValue(top), precision);
                               },
                               true};
const BinaryOperator kRoot = {"the root x^(1/y)", refuseRoot,
                              [](const BigNumber& second, const BigNumber& top, int precision) {
                                  return second.nthRoot(wholeValue(top), precision);
                              },
                              true};

const UnaryOperator kSquare = {"the square x^2",
                               [](const BigNumber& top, int, long long room) { return refuseSquare(top, room); },
                               [](const BigNumber& top, int) { return top.square(); }, true};
const UnaryOperator kSquareRoot = {"the square root x^(1/2)", refuseSquareRoot,
                                   [](const BigNumber& top, int precision) { return top.squareRoot(precision); },
                                   true};
const UnaryOperator kFactorial = {"the factorial n!",
                                  [](const BigNumber& top, int, long long room) { return refuseFactorial(top, room); },
                                  [](const BigNumber& top, int) { return BigNumber(wholeValue(top)).factorial(); },
                                  false};
const UnaryOperator kReciprocal = {"the reciprocal 1/n", refuseReciprocal,
                                   [](const BigNumber& top, int precision) { return top.reciprocal(precision); },
                                   true};

// A refused command shows why and changes nothing: not the stack, not its rows, not
// "Last Argument". The work must fit beside every digit the stack and the data list
// hold, its operands among them. It runs off the main thread on the operands in place,
// which nothing changes meanwhile; the result takes their place on the main thread.
void applyToTopTwo(ArgumentList& list, const BinaryOperator& op)
{
    showWaitCursor();
    BigNumber* arguments = list.arguments;
    int count = list.count;
    WorkContext context(effectivePrecision());
    const char* refusal = count < 2 ? "Not enough arguments" : list.refusalMakingRoom([&](long long room) {
        return op.refusal(arguments[count - 2], arguments[count - 1], context.precision, room);
    });
    if (refusal) {
        showError(list.mainDialog, refusal);
    } else {
        const BigNumber& second = arguments[count - 2];
        const BigNumber& top = arguments[count - 1];
        BigNumber result;
        computeThenCommit(
            list.mainDialog, op.what, context,
            [&] {
                result = op.work(second, top, context.precision);
                if (op.cleansDigitRuns)
                    result.roundDigitRuns(kDigitRunLimit);
            },
            [&] { list.replaceTop(2, std::move(result)); });
    }
    showArrowCursor();
}

void applyToTop(ArgumentList& list, const UnaryOperator& op)
{
    showWaitCursor();
    BigNumber* arguments = list.arguments;
    int count = list.count;
    WorkContext context(effectivePrecision());
    const char* refusal = count < 1 ? "Not enough arguments" : list.refusalMakingRoom([&](long long room) {
        return op.refusal(arguments[count - 1], context.precision, room);
    });
    if (refusal) {
        showError(list.mainDialog, refusal);
    } else {
        const BigNumber& top = arguments[count - 1];
        BigNumber result;
        computeThenCommit(
            list.mainDialog, op.what, context,
            [&] {
                result = op.work(top, context.precision);
                if (op.cleansDigitRuns)
                    result.roundDigitRuns(kDigitRunLimit);
            },
            [&] { list.replaceTop(1, std::move(result)); });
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
