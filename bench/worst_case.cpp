// One command at the limits, timed as the user would wait for it: the slowest
// operators, generators and statistics at the largest precision and near the digit
// and exponent limits, with operands as large as the size checks accept. Each run
// does one case, so that the peak memory of the process is the case's own
// (tools/worst-case.sh runs every case under /usr/bin/time).
//
//   worst_case CASE     runs CASE and prints "CASE<TAB>seconds<TAB>what it did"
//   worst_case --list   prints the names of the cases
//
// The command runs on the stack's stand-in windows (tests/stack), as the main window
// would run it: the operands are pushed first, outside the clock; the clock covers the
// command itself, its size check, its clean-up of digit runs and its rendering into
// the list and "Last Argument". A refused command is reported and fails the run.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/kept_memory.h"
#include "datawindow/data_window.h"
#include "limits/long_numbers.h"
#include "number/big_number.h"
#include "number/result_size.h"
#include "number/settings.h"
#include "stack/argument_list.h"
#include "stack/window_services_stand_in.h"

namespace {

using Clock = std::chrono::steady_clock;
using ListCommand = void (ArgumentList::*)();

constexpr unsigned kSeed = 20240611;
constexpr int kMillion = 1000000;  // digits of the operands of the plain cases

std::mt19937& digitSource()
{
    static std::mt19937 generator(kSeed);
    return generator;
}

// A number of `length` random digits, the first and the last nonzero, whose first
// digit stands at `exponent`.
BigNumber randomNumber(long long length, long long exponent)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> nonzero(1, 9);
    BigNumber number;
    delete[] number.digits;
    number.digits = new double[length];
    for (long long i = 0; i < length; ++i)
        number.digits[i] = digit(digitSource());
    number.digits[0] = nonzero(digitSource());
    number.digits[length - 1] = nonzero(digitSource());
    number.length = static_cast<int>(length);
    number.exponent = static_cast<int>(exponent);
    return number;
}

BigNumber randomInteger(long long digits)
{
    return randomNumber(digits, digits - 1);
}

// The largest operand shape the size check accepts, probed on numbers whose digits
// cost nothing (tests/limits/long_numbers.h).
long long largestIntegerLength(const std::function<ResultSize(const BigNumber&)>& size)
{
    return largestAccepted(1, kMaxDigits, [&](long long length) {
        return size(longNumber(7, length, length - 1)).fits();
    });
}

// For operands of kMantissaDigits digits: long enough that no product of the
// iterations takes the short path, which a one-digit operand would.
constexpr int kMantissaDigits = 100;  // digits

long long largestExponent(const std::function<ResultSize(const BigNumber&)>& size)
{
    return largestAccepted(0, kMaxExponent, [&](long long exponent) {
        return size(longNumber(7, kMantissaDigits, exponent)).fits();
    });
}

long long largestPower(int base, int sign)
{
    return largestAccepted(
        1, 999999999, [&](long long n) { return sizeOfPower(BigNumber(base), sign * n, effectivePrecision()).fits(); });
}

long long largestOrder(int sign)
{
    return largestAccepted(
        2, 999999999, [&](long long k) { return sizeOfRoot(BigNumber(2), sign * k, effectivePrecision()).fits(); });
}

// Cube and higher roots, and roots of negative order, are refused at the largest
// precision. The cube root of 2 runs at the largest precision it is accepted at (set
// here, and returned for the case's text); the roots of the largest operands and
// orders at kRootShapePrecision, where those operands and orders reach their own limits.
long long lowerPrecisionForCubeRoot()
{
    const long long precision = largestAccepted(
        0, kMaxPrecision, [&](long long g) { return sizeOfRoot(BigNumber(2), 3, static_cast<int>(g)).fits(); });
    g_precision = static_cast<int>(precision);
    return precision;
}

constexpr int kRootShapePrecision = 1000000;  // digits

// A case: what it pushes onto the stack or into the Data window's list (returning
// what it does, sizes included), and the command it times. Every case runs at the
// largest precision, but for the roots that it refuses (above).
struct Case {
    const char* name;
    std::function<std::string(ArgumentList&)> pushOperands;
    std::function<void(ArgumentList&)> run;
};

std::string format(const char* pattern, long long a, long long b = 0, long long c = 0)
{
    char text[200];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

std::function<void(ArgumentList&)> command(ListCommand c)
{
    return [c](ArgumentList& list) { (list.*c)(); };
}

// The Data window's list, made value by value in place: a copy of many long values
// would raise the peak memory above the command's own.
void fillDataList(ArgumentList& list, int count, const std::function<BigNumber(int)>& value)
{
    Calculator& calculator = list.calculator;
    delete[] calculator.dataValues;
    calculator.dataValues = new BigNumber[count];
    for (int i = 0; i < count; ++i)
        calculator.dataValues[i].assign(value(i));
    calculator.dataCount = count;
}

// A value of `digits` random digits, half of them behind the point.
BigNumber longValue(long long digits)
{
    return randomNumber(digits, digits / 2 - 1);
}

// Value i of a list of 10^top, 10^-top and single digits between them: each step of
// a statistic works across the whole distance.
BigNumber valueAround(int i, long long top)
{
    if (i < 2)
        return singleDigit(1, i == 0 ? top : -top);
    return singleDigit(1 + i % 9, i % 7);
}

using StatisticSize = ResultSize (*)(const BigNumber* values, int count);

ResultSize deviationSize(const BigNumber* values, int count)
{
    return sizeOfStandardDeviation(values, count, effectivePrecision());
}

// The statistics cases search their operands for a hundred values, then for the most
// values the check accepts, up to kMostValues.
constexpr long long kHundredValues = 100;
constexpr long long kMostValues = 100000;

bool acceptsValuesAround(StatisticSize size, long long count, long long top)
{
    std::vector<BigNumber> values(count);
    for (long long i = 0; i < count; ++i)
        values[i].assign(valueAround(static_cast<int>(i), top));
    return size(values.data(), static_cast<int>(count)).fits();
}

// The widest spread a statistic's check accepts for a hundred values, and the most
// values it accepts spread so wide: as many digits passed over as it allows.
struct Spread {
    long long top;
    int count;
};

Spread widestSpread(StatisticSize size)
{
    const long long top = largestAccepted(1, kMaxDigits, [size](long long t) {
        return acceptsValuesAround(size, kHundredValues, t);
    });
    const long long count = largestAccepted(kHundredValues, kMostValues, [size, top](long long n) {
        return acceptsValuesAround(size, n, top);
    });
    return Spread{top, static_cast<int>(count)};
}

// The longest integers a statistic's check accepts a hundred of, and the most of
// them it accepts: each value's step multiplies numbers of that length.
struct LongValues {
    long long digits;
    int count;
};

// The statistics' checks read no more of a value than its length and exponent, so
// each value here only claims its digits, which a copy would read: the values are
// made in place and the claims withdrawn before they go.
bool acceptsLongValues(StatisticSize size, long long count, long long digits)
{
    std::vector<BigNumber> values(count);
    for (BigNumber& value : values) {
        value.length = static_cast<int>(digits);
        value.exponent = static_cast<int>(digits - 1);
    }
    const bool fits = size(values.data(), static_cast<int>(count)).fits();
    for (BigNumber& value : values)
        value.length = 1;
    return fits;
}

LongValues longestValues(StatisticSize size)
{
    const long long digits = largestAccepted(1, kMaxDigits, [size](long long n) {
        return acceptsLongValues(size, kHundredValues, n);
    });
    const long long count = largestAccepted(kHundredValues, kMostValues, [size, digits](long long n) {
        return acceptsLongValues(size, n, digits);
    });
    return LongValues{digits, static_cast<int>(count)};
}

std::vector<Case> cases()
{
    return {
        {"sum",
         [](ArgumentList& list) {
             const long long n = largestIntegerLength([](const BigNumber& x) { return sizeOfSum(x, x); });
             list.calculator.push(randomInteger(n));
             list.calculator.push(randomInteger(n));
             return format("two %lld-digit integers, the longest a sum takes (+)", n);
         },
         command(&ArgumentList::applyPlus)},
        {"sum-far-apart",
         [](ArgumentList& list) {
             const long long top = largestAccepted(1, kMaxDigits, [](long long t) {
                 return sizeOfSum(singleDigit(9, t), singleDigit(9, -t)).fits();
             });
             list.calculator.push(singleDigit(9, top));
             list.calculator.push(singleDigit(9, -top));
             return format("9e%lld - 9e-%lld, one-digit operands, the widest difference (-)", top, top);
         },
         command(&ArgumentList::applyMinus)},
        {"product",
         [](ArgumentList& list) {
             const long long n = kMaxDigits / 2;
             list.calculator.push(randomInteger(n));
             list.calculator.push(randomInteger(n));
             return format("two %lld-digit integers (x)", n);
         },
         command(&ArgumentList::applyTimes)},
        {"square",
         [](ArgumentList& list) {
             const long long n = largestIntegerLength([](const BigNumber& x) { return sizeOfSquare(x); });
             list.calculator.push(randomInteger(n));
             return format("a %lld-digit integer (x^2)", n);
         },
         command(&ArgumentList::applySquare)},
        {"reciprocal",
         [](ArgumentList& list) {
             list.calculator.push(randomNumber(kMillion, 0));
             return format("1/x, x of %lld digits, precision 10^7 (1/n)", kMillion);
         },
         command(&ArgumentList::applyReciprocal)},
        {"quotient",
         [](ArgumentList& list) {
             list.calculator.push(randomNumber(kMillion, 0));
             list.calculator.push(randomNumber(kMillion, 0));
             return format("x/y, both of %lld digits, precision 10^7 (/)", kMillion);
         },
         command(&ArgumentList::applyDivide)},
        {"reciprocal-longest",
         [](ArgumentList& list) {
             const long long n =
                 largestIntegerLength([](const BigNumber& x) { return sizeOfReciprocal(x, effectivePrecision()); });
             list.calculator.push(randomInteger(n));
             return format("1/x, x a %lld-digit integer, the longest accepted, precision 10^7 (1/n)", n);
         },
         command(&ArgumentList::applyReciprocal)},
        {"reciprocal-exponent",
         [](ArgumentList& list) {
             const long long e =
                 largestExponent([](const BigNumber& x) { return sizeOfReciprocal(x, effectivePrecision()); });
             list.calculator.push(randomNumber(kMantissaDigits, e));
             return format("1/x, x of %lld digits at the exponent %lld, the largest accepted, precision 10^7 (1/n)",
                           kMantissaDigits, e);
         },
         command(&ArgumentList::applyReciprocal)},
        {"quotient-longest",
         [](ArgumentList& list) {
             const long long n = largestIntegerLength(
                 [](const BigNumber& x) { return sizeOfQuotient(x, BigNumber(7), effectivePrecision()); });
             list.calculator.push(randomInteger(n));
             list.calculator.push(BigNumber(7));
             return format("x/7, x a %lld-digit integer, the longest accepted, precision 10^7 (/)", n);
         },
         command(&ArgumentList::applyDivide)},
        {"quotient-longest-both",
         [](ArgumentList& list) {
             const long long divisor =
                 largestIntegerLength([](const BigNumber& x) { return sizeOfReciprocal(x, effectivePrecision()); });
             const BigNumber shape = longNumber(7, divisor, divisor - 1);
             const long long dividend = largestIntegerLength(
                 [&shape](const BigNumber& x) { return sizeOfQuotient(x, shape, effectivePrecision()); });
             list.calculator.push(randomInteger(dividend));
             list.calculator.push(randomInteger(divisor));
             return format("x/y, x a %lld-digit and y a %lld-digit integer, the longest accepted, precision 10^7 (/)",
                           dividend, divisor);
         },
         command(&ArgumentList::applyDivide)},
        {"sqrt",
         [](ArgumentList& list) {
             list.calculator.push(BigNumber(2));
             return std::string("square root of 2, precision 10^7 (x^(1/2))");
         },
         command(&ArgumentList::applySquareRoot)},
        {"sqrt-longest",
         [](ArgumentList& list) {
             const long long n =
                 largestIntegerLength([](const BigNumber& x) { return sizeOfRoot(x, 2, effectivePrecision()); });
             list.calculator.push(randomInteger(n));
             return format("square root of a %lld-digit integer, the longest accepted, precision 10^7 (x^(1/2))", n);
         },
         command(&ArgumentList::applySquareRoot)},
        {"sqrt-exponent",
         [](ArgumentList& list) {
             const long long e =
                 largestExponent([](const BigNumber& x) { return sizeOfRoot(x, 2, effectivePrecision()); });
             list.calculator.push(randomNumber(kMantissaDigits, e));
             return format("square root of x, x of %lld digits at the exponent %lld, the largest accepted, "
                           "precision 10^7 (x^(1/2))",
                           kMantissaDigits, e);
         },
         command(&ArgumentList::applySquareRoot)},
        {"cube-root",
         [](ArgumentList& list) {
             const long long precision = lowerPrecisionForCubeRoot();
             list.calculator.push(BigNumber(2));
             list.calculator.push(BigNumber(3));
             return format("cube root of 2, precision %lld, the largest accepted (x^(1/y))", precision);
         },
         command(&ArgumentList::applyRoot)},
        {"cube-root-exponent",
         [](ArgumentList& list) {
             g_precision = kRootShapePrecision;
             const long long e =
                 largestExponent([](const BigNumber& x) { return sizeOfRoot(x, 3, effectivePrecision()); });
             list.calculator.push(randomNumber(kMantissaDigits, e));
             list.calculator.push(BigNumber(3));
             return format("cube root of x, x of %lld digits at the exponent %lld, the largest accepted, "
                           "precision %lld (x^(1/y))",
                           kMantissaDigits, e, kRootShapePrecision);
         },
         command(&ArgumentList::applyRoot)},
        {"cube-root-longest",
         [](ArgumentList& list) {
             g_precision = kRootShapePrecision;
             const long long n =
                 largestIntegerLength([](const BigNumber& x) { return sizeOfRoot(x, 3, effectivePrecision()); });
             list.calculator.push(randomInteger(n));
             list.calculator.push(BigNumber(3));
             return format("cube root of a %lld-digit integer, the longest accepted, precision %lld (x^(1/y))", n,
                           kRootShapePrecision);
         },
         command(&ArgumentList::applyRoot)},
        {"root-highest-order",
         [](ArgumentList& list) {
             g_precision = kRootShapePrecision;
             const long long k = largestOrder(1);
             list.calculator.push(BigNumber(2));
             list.calculator.push(BigNumber(static_cast<int>(k)));
             return format("root of order %lld of 2, the highest accepted, precision %lld (x^(1/y))", k,
                           kRootShapePrecision);
         },
         command(&ArgumentList::applyRoot)},
        {"root-lowest-order",
         [](ArgumentList& list) {
             g_precision = kRootShapePrecision;
             const long long k = largestOrder(-1);
             list.calculator.push(BigNumber(2));
             list.calculator.push(BigNumber(static_cast<int>(-k)));
             return format("root of order -%lld of 2, the lowest accepted, precision %lld (x^(1/y))", k,
                           kRootShapePrecision);
         },
         command(&ArgumentList::applyRoot)},
        {"pi", [](ArgumentList&) { return std::string("pi to 10^7 places (pi)"); }, command(&ArgumentList::pushPi)},
        {"e", [](ArgumentList&) { return std::string("e to 10^7 places (e)"); }, command(&ArgumentList::pushE)},
        {"random", [](ArgumentList&) { return std::string("10^7 random digits (Rand)"); },
         command(&ArgumentList::pushRandom)},
        {"factorial",
         [](ArgumentList& list) {
             const long long n = largestAccepted(2, 999999999, [](long long m) { return sizeOfFactorial(m).fits(); });
             list.calculator.push(BigNumber(static_cast<int>(n)));
             return format("%lld!, the largest accepted (n!)", n);
         },
         command(&ArgumentList::applyFactorial)},
        {"power-of-2",
         [](ArgumentList& list) {
             const long long n = largestPower(2, 1);
             list.calculator.push(BigNumber(2));
             list.calculator.push(BigNumber(static_cast<int>(n)));
             return format("2^%lld, the largest accepted (x^y)", n);
         },
         command(&ArgumentList::applyPower)},
        {"power-of-9",
         [](ArgumentList& list) {
             const long long n = largestPower(9, 1);
             list.calculator.push(BigNumber(9));
             list.calculator.push(BigNumber(static_cast<int>(n)));
             return format("9^%lld, the largest accepted (x^y)", n);
         },
         command(&ArgumentList::applyPower)},
        {"power-negative",
         [](ArgumentList& list) {
             const long long n = largestPower(3, -1);
             list.calculator.push(BigNumber(3));
             list.calculator.push(BigNumber(static_cast<int>(-n)));
             return format("3^-%lld, the lowest accepted, precision 10^7 (x^y)", n);
         },
         command(&ArgumentList::applyPower)},
        {"power-cube",
         [](ArgumentList& list) {
             const long long n =
                 largestIntegerLength([](const BigNumber& x) { return sizeOfPower(x, 3, effectivePrecision()); });
             list.calculator.push(randomInteger(n));
             list.calculator.push(BigNumber(3));
             return format("x^3, x a %lld-digit integer, the longest accepted (x^y)", n);
         },
         command(&ArgumentList::applyPower)},
        {"copy-long-stack",
         [](ArgumentList& list) {
             const int count = 8;
             list.calculator.push(randomInteger(kMaxDigits));
             for (int i = 1; i < count; ++i)
                 list.copyArgument();
             return format("a ninth copy of a %lld-digit integer on a stack of %lld of them (Copy)", kMaxDigits, count);
         },
         command(&ArgumentList::copyArgument)},
        {"display-in-full",
         [](ArgumentList& list) {
             const int count = 2;
             for (int i = 0; i < count; ++i)
                 list.calculator.push(randomInteger(kMaxDigits));
             g_displayDigits = static_cast<int>(kMaxDigits);
             return format("every digit of %lld rows of %lld digits, rendered anew (Display)", count, kMaxDigits);
         },
         [](ArgumentList& list) { list.refreshList(); }},
        {"stddev-many",
         [](ArgumentList& list) {
             const int count = 1000;
             const long long digits = 100000;
             fillDataList(list, count, [digits](int) { return longValue(digits); });
             return format("standard deviation of %lld values of %lld digits, precision 10^7 (stddev)", count, digits);
         },
         command(&ArgumentList::pushStandardDeviation)},
        {"stddev-long-values",
         [](ArgumentList& list) {
             const LongValues longest = longestValues(deviationSize);
             fillDataList(list, longest.count, [longest](int) { return randomInteger(longest.digits); });
             return format("standard deviation of %lld integers of %lld digits, the most accepted (stddev)",
                           longest.count, longest.digits);
         },
         command(&ArgumentList::pushStandardDeviation)},
        {"stddev-far-apart",
         [](ArgumentList& list) {
             const Spread spread = widestSpread(deviationSize);
             fillDataList(list, spread.count, [spread](int i) { return valueAround(i, spread.top); });
             return format("standard deviation of %lld one-digit values, two of them 10^%lld and 10^-top, "
                           "the most accepted (stddev)",
                           spread.count, spread.top);
         },
         command(&ArgumentList::pushStandardDeviation)},
        {"sum-far-apart-values",
         [](ArgumentList& list) {
             const Spread spread = widestSpread(sizeOfAverage);
             fillDataList(list, spread.count, [spread](int i) { return valueAround(i, spread.top); });
             return format("sum of %lld one-digit values, two of them 10^%lld and 10^-top, the most accepted (Sum)",
                           spread.count, spread.top);
         },
         command(&ArgumentList::pushSum)},
    };
}

int runCase(const Case& c)
{
    ArgumentList list(standInHandle());
    DataWindow dataWindow(standInDataHandle(), &list);
    list.dataWindow = &dataWindow;  // as while the Data window is open
    g_precision = kMaxPrecision;
    const std::string what = c.pushOperands(list);
    standInWindow().errors.clear();
    const Clock::time_point start = Clock::now();
    c.run(list);
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    list.dataWindow = nullptr;
    if (!standInWindow().errors.empty()) {
        std::printf("%s\trefused: %s\t%s\n", c.name, standInWindow().errors.front().c_str(), what.c_str());
        return 1;
    }
    const BigNumber& result = list.calculator.arguments[list.calculator.count - 1];
    std::printf("%s\t%.1f\t%s; result %d digits, exponent %d\n", c.name, elapsed.count(), what.c_str(),
                result.length, result.exponent);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    const std::vector<Case> all = cases();
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Case& c : all)
            std::printf("%s\n", c.name);
        return 0;
    }
    for (const Case& c : all)
        if (argc == 2 && c.name == std::string(argv[1]))
            return runCase(c);
    std::fprintf(stderr, "usage: worst_case CASE | --list\n");
    return 2;
}
