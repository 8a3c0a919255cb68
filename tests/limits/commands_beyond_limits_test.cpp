// Every operator and generator on operands just beyond the limits, on the stand-in
// main window: the command shows "Result too large" and changes nothing, neither the
// stack (not one digit array is replaced), nor its rows, nor "Last Argument".
//
// "Just beyond" is worked out by the test, at the largest precision: the first
// operands whose result, or whose work as limits_support.h counts it, passes
// kMaxDigits, or whose iteration aims beyond kMaxTargetDigits.
// Their long digit arrays are never written (longNumber) and go onto the stack without
// a copy, so the test takes no memory for them.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>  // swap
#include <vector>

#include "limits_support.h"
#include "number/result_size.h"
#include "calculator/operand_checks.h"
#include "stack/stack_test_fixture.h"

namespace {

// The makers of the operands, bottom first. A BigNumber has no move, so the operands
// are made in place rather than copied through a container.
using Operands = std::vector<std::function<BigNumber()>>;

struct BeyondCase {
    const char* name;
    ListCommand command;
    int precision;
    Operands operands;
    // The check the command asks first, on the operands as they lie on the stack: when
    // it accepts, the command is not run, since it would compute for minutes.
    std::function<const char*(const BigNumber* operands)> check;
};

// gtest names a failing case by this.
void PrintTo(const BeyondCase& c, std::ostream* out)
{
    *out << c.name << " at precision " << c.precision;
}

BigNumber nines(long long digits)
{
    return longNumber(9, digits, digits - 1);
}

// The first n whose n! or base^n has more digits than kMaxDigits, by MPFR.
long long firstFactorialBeyond()
{
    return firstBeyond(2, 999999999, factorialDigits, kMaxDigits);
}

long long firstPowerBeyond(long long base)
{
    return firstBeyond(2, 999999999, [base](long long n) { return powerDigits(base, n); }, kMaxDigits);
}

// At the largest precision, the first n for which the target of 3^-n, 1/3e(n),
// 1/(n-digit integer) or the square root of 2e(n) passes kMaxTargetDigits, for which
// the root of order n of 2 builds beyond kMaxDigits, and for which the reciprocal of
// the root of order -n aims beyond kMaxTargetDigits.
constexpr int kPrecision = kMaxPrecision;  // digits

long long firstNegativePowerBeyond()
{
    return firstBeyond(2, 999999999, [](long long n) {
        const long long digits = powerDigits(3, n);
        return targetDigits(kPrecision, digits, digits - 1);
    }, kMaxTargetDigits);
}

long long firstTargetExponentBeyond()
{
    return firstBeyond(0, kMaxExponent, [](long long e) { return targetDigits(kPrecision, 1, e); }, kMaxTargetDigits);
}

long long firstDivisorLengthBeyond()
{
    return firstBeyond(1, kMaxDigits, [](long long n) { return targetDigits(kPrecision, n, n - 1); },
                       kMaxTargetDigits);
}

long long firstRootOrderBeyond()
{
    return firstBeyond(3, 999999999, [](long long k) { return rootWork(kPrecision, k, 1, 0); }, kMaxDigits);
}

long long firstNegativeRootOrderBeyond()
{
    return firstBeyond(3, 999999999, [](long long k) {
        const long long rootDigits = (k - 1) * (targetDigits(kPrecision, 1, 0) - 1) + 1;
        return targetDigits(kPrecision, rootDigits, 0);
    }, kMaxTargetDigits);
}

BigNumber intOf(long long n)
{
    return BigNumber(static_cast<int>(n));
}

std::vector<BeyondCase> beyondCases()
{
    const int beyondPrecision = static_cast<int>(kMaxDigits);  // no setting reaches it
    return {
        // 9.. + 9.. of 5 x 10^7 digits each: 5 x 10^7 + 1 digits.
        {"+", &ArgumentList::applyPlus, kPrecision,
         Operands{[] { return nines(kMaxDigits); }, [] { return nines(kMaxDigits); }},
         [](const BigNumber* o) { return refuseSum(o[0], o[1]); }},
        // 9e(25 x 10^6) - -9e(-25 x 10^6): 5 x 10^7 + 1 digits.
        {"-", &ArgumentList::applyMinus, kPrecision,
         Operands{[] { return singleDigit(9, kMaxDigits / 2); },
                  [] { return longNumber(9, 1, -kMaxDigits / 2, true); }},
         [](const BigNumber* o) { return refuseSum(o[0], o[1]); }},
        {"x", &ArgumentList::applyTimes, kPrecision,
         Operands{[] { return nines(kMaxDigits / 2 + 1); }, [] { return nines(kMaxDigits / 2); }},
         [](const BigNumber* o) { return refuseProduct(o[0], o[1]); }},
        {"x^2", &ArgumentList::applySquare, kPrecision, Operands{[] { return nines(kMaxDigits / 2 + 1); }},
         [](const BigNumber* o) { return refuseSquare(o[0]); }},
        {"/", &ArgumentList::applyDivide, kPrecision,
         Operands{[] { return BigNumber(7); }, [] { return nines(firstDivisorLengthBeyond()); }},
         [](const BigNumber* o) { return refuseQuotient(o[0], o[1], effectivePrecision()); }},
        {"1/n", &ArgumentList::applyReciprocal, kPrecision,
         Operands{[] { return singleDigit(3, firstTargetExponentBeyond()); }},
         [](const BigNumber* o) { return refuseReciprocal(o[0], effectivePrecision()); }},
        {"x^y", &ArgumentList::applyPower, kPrecision,
         Operands{[] { return BigNumber(2); }, [] { return intOf(firstPowerBeyond(2)); }},
         [](const BigNumber* o) { return refusePower(o[0], o[1], effectivePrecision()); }},
        {"x^y", &ArgumentList::applyPower, kPrecision,
         Operands{[] { return BigNumber(3); }, [] { return intOf(-firstNegativePowerBeyond()); }},
         [](const BigNumber* o) { return refusePower(o[0], o[1], effectivePrecision()); }},
        {"x^(1/2)", &ArgumentList::applySquareRoot, kPrecision,
         Operands{[] { return singleDigit(2, firstTargetExponentBeyond()); }},
         [](const BigNumber* o) { return refuseSquareRoot(o[0], effectivePrecision()); }},
        {"x^(1/y)", &ArgumentList::applyRoot, kPrecision,
         Operands{[] { return BigNumber(2); }, [] { return intOf(firstRootOrderBeyond()); }},
         [](const BigNumber* o) { return refuseRoot(o[0], o[1], effectivePrecision()); }},
        {"x^(1/y)", &ArgumentList::applyRoot, kPrecision,
         Operands{[] { return BigNumber(2); }, [] { return intOf(-firstNegativeRootOrderBeyond()); }},
         [](const BigNumber* o) { return refuseRoot(o[0], o[1], effectivePrecision()); }},
        {"n!", &ArgumentList::applyFactorial, kPrecision, Operands{[] { return intOf(firstFactorialBeyond()); }},
         [](const BigNumber* o) { return refuseFactorial(o[0]); }},
        // "3." or "2." and 5 x 10^7 decimals; 5 x 10^7 + 1 random digits.
        {"pi", &ArgumentList::pushPi, beyondPrecision, Operands{[] { return BigNumber(1); }},
         [](const BigNumber*) { return refuseGenerated(effectivePrecision()); }},
        {"e", &ArgumentList::pushE, beyondPrecision, Operands{[] { return BigNumber(1); }},
         [](const BigNumber*) { return refuseGenerated(effectivePrecision()); }},
        {"Rand", &ArgumentList::pushRandom, beyondPrecision + 1, Operands{[] { return BigNumber(1); }},
         [](const BigNumber*) { return refuseGenerated(effectivePrecision()); }},
    };
}

// What a refused command must leave as it was: each argument's own digit array and
// fields, the rows and "Last Argument".
struct StackState {
    std::vector<const double*> digitArrays;
    std::vector<std::vector<int>> fields;  // length, exponent, negative
    std::vector<std::string> rows;
    std::string lastArgument;

    bool operator==(const StackState& other) const
    {
        return digitArrays == other.digitArrays && fields == other.fields && rows == other.rows &&
               lastArgument == other.lastArgument;
    }
};

class CommandsBeyondLimits : public StackTest, public ::testing::WithParamInterface<BeyondCase> {
protected:
    // A row for each operand, then the operands in the place of the rows' arguments:
    // a push would render its row from digits that are never written.
    void place(const Operands& operands)
    {
        for (size_t i = 0; i < operands.size(); ++i)
            list.calculator.push(BigNumber(1));
        BigNumber* argument = list.calculator.arguments + list.calculator.count - operands.size();
        for (const auto& make : operands) {
            BigNumber number = make();
            std::swap(argument->digits, number.digits);
            std::swap(argument->length, number.length);
            std::swap(argument->exponent, number.exponent);
            std::swap(argument->negative, number.negative);
            ++argument;
        }
    }

    StackState state()
    {
        StackState s;
        for (int i = 0; i < list.calculator.count; ++i) {
            const BigNumber& argument = list.calculator.arguments[i];
            s.digitArrays.push_back(argument.digits);
            s.fields.push_back({argument.length, argument.exponent, argument.negative});
        }
        s.rows = rows();
        s.lastArgument = lastArgument();
        return s;
    }
};

TEST_P(CommandsBeyondLimits, AreRefusedAndChangeNothing)
{
    const BeyondCase& c = GetParam();
    SCOPED_TRACE(c.name);
    PrecisionScope precision(c.precision);
    place(c.operands);
    const char* refusal = c.check(list.calculator.arguments + list.calculator.count - c.operands.size());
    ASSERT_EQ(refusal ? refusal : "accepted", std::string("Result too large"));
    lastArgument() = "before";
    const StackState before = state();

    (list.*c.command)();

    EXPECT_EQ(window().errors, std::vector<std::string>{"Result too large"});
    EXPECT_TRUE(state() == before);
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
}

INSTANTIATE_TEST_SUITE_P(JustBeyond, CommandsBeyondLimits, ::testing::ValuesIn(beyondCases()),
                         [](const ::testing::TestParamInfo<BeyondCase>& testInfo) {
                             return "case" + std::to_string(testInfo.index);
                         });

}  // namespace
