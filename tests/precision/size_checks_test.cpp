// The size checks that the commands ask before they start the work: results
// that cannot fit are refused from their operands alone, and for the work
// that is done the checks bound the longest number it builds and the
// exponent of its result.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "number/big_number.h"
#include "number/result_size.h"
#include "precision_support.h"

namespace {

// Parses each text with decimal, which builds the number from its fields rather than through the
// program's own reading, and keeps the texts' order.
std::vector<BigNumber> numbers(std::initializer_list<const char*> texts)
{
    std::vector<BigNumber> values;
    for (const char* text : texts) {
        values.push_back(decimal(text));
    }
    return values;
}

// Every row here is only a size computed from the operands, so nothing large is ever allocated;
// fits() must say no for each one, whether the digit count or the exponent is what overflows.
TEST(SizeChecks, RefuseWhatCannotFit)
{
    // The table below is built while this scope is open, so each effectivePrecision() call in it
    // reads 1024.
    PrecisionScope precision(1024);
    // Values 3000000000 powers of ten apart; their average and standard deviation are refused from
    // this spread alone.
    const std::vector<BigNumber> farApart = numbers({"1e1500000000", "1e-1500000000"});
    // Sizes here are computed as the array is initialised, not deferred, which is enough because
    // one precision holds for every row.
    const struct {
        const char* name;
        ResultSize size;
    } refused[] = {
        {"2^999999999", sizeOfPower(decimal("2"), 999999999, effectivePrecision())},
        {"2^-999999999", sizeOfPower(decimal("2"), -999999999, effectivePrecision())},
        {"(10^8)!", sizeOfFactorial(100000000)},
        {"(10^8 + 1)! from the largest int", sizeOfFactorial(999999999)},
        {"(10^100000000)^30, exponent beyond the limit", sizeOfPower(decimal("1e100000000"), 30, effectivePrecision())},
        {"1/10^-1999999999", sizeOfReciprocal(decimal("1e-1999999999"), effectivePrecision())},
        {"1/(1e-1999999999), as a quotient",
         sizeOfQuotient(decimal("1"), decimal("1e-1999999999"), effectivePrecision())},
        {"root of order 10^8", sizeOfRoot(decimal("2"), 100000000, effectivePrecision())},
        {"root of order -10^8", sizeOfRoot(decimal("2"), -100000000, effectivePrecision())},
        {"sqrt 1e-1999999999", sizeOfRoot(decimal("1e-1999999999"), 2, effectivePrecision())},
        {"root of order -1 of 1e100000000, a reciprocal", sizeOfRoot(decimal("1e100000000"), -1, effectivePrecision())},
        {"average of values far apart", sizeOfAverage(farApart.data(), 2)},
        {"stddev of values far apart", sizeOfStandardDeviation(farApart.data(), 2, effectivePrecision())},
    };
    // SCOPED_TRACE labels any failing expectation with the row's name, since all rows share one
    // loop.
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.size.fits());
    }
}

// Each row names the precision it runs at, up to 1000000, and its size must still fit.
TEST(SizeChecks, AcceptLongButFeasibleWork)
{
    const std::vector<BigNumber> data = numbers({"2", "4", "4", "4", "5", "5", "7", "9"});
    // Sizes are lambdas so that they run inside the loop, after the row's PrecisionScope is open;
    // a value computed here would read whatever precision was current when the table was built.
    const struct {
        const char* name;
        int precision;
        std::function<ResultSize()> size;
    } accepted[] = {
        {"3^(10^6)", 1024, [] { return sizeOfPower(decimal("3"), 1000000, effectivePrecision()); }},
        {"(10^5)!", 1024, [] { return sizeOfFactorial(100000); }},
        {"(10^6)!", 1024, [] { return sizeOfFactorial(1000000); }},
        {"1/7 at 10^6", 1000000, [] { return sizeOfReciprocal(decimal("7"), effectivePrecision()); }},
        {"cube root of 2 at 10^5", 100000, [] { return sizeOfRoot(decimal("2"), 3, effectivePrecision()); }},
        {"order -10 root at 10^5", 100000, [] { return sizeOfRoot(decimal("2"), -10, effectivePrecision()); }},
        {"sqrt 2 at 10^6", 1000000, [] { return sizeOfRoot(decimal("2"), 2, effectivePrecision()); }},
        {"stddev at 1024", 1024, [&data] { return sizeOfStandardDeviation(data.data(), 8, effectivePrecision()); }},
        {"pi at 10^6", 1000000, [] { return sizeOfGenerated(effectivePrecision()); }},
    };
    for (const auto& row : accepted) {
        SCOPED_TRACE(row.name);
        // The scope is opened before size() is called, so for "sqrt 2 at 10^6" the lambda's
        // effectivePrecision() reads 1000000 rather than the setting outside the loop.
        PrecisionScope precision(row.precision);
        EXPECT_TRUE(row.size().fits());
    }
}

// A BigNumber's exponent can have either sign, and the checked exponent bounds its magnitude, so
// the sign is dropped before comparing.
int exponentMagnitude(const BigNumber& number)
{
    return number.exponent < 0 ? -number.exponent : number.exponent;
}

// The bound must hold for the longest digit array the operation allocates
// and for the result's exponent, and stay within a small factor of the
// longest array, so that feasible work is not refused.
TEST(SizeChecks, BoundTheWorkDone)
{
    const std::vector<BigNumber> data = numbers({"2", "4", "4", "4", "5", "5", "7", "9"});
    const std::vector<BigNumber> spread = numbers({"1e-300", "-12345.678", "3e200", "0.5"});
    const BigNumber dividend = randomOperand(60, 40, false);
    const BigNumber divisor = randomOperand(45, -250, true);
    // Addition leaves 0 + 2e-18 untrimmed, as it leaves 0 + 0.05 in the worked results, so the
    // square root row checks the bound on a number that still holds its leading zero digits.
    const BigNumber untrimmedSum = BigNumber(0).plus(decimal("2e-18"));
    const struct {
        const char* name;
        int precision;
        std::function<ResultSize()> size;
        std::function<BigNumber()> work;
    } cases[] = {
        {"1/3", 1024, [] { return sizeOfReciprocal(decimal("3"), effectivePrecision()); },
         [] { return decimal("3").reciprocal(effectivePrecision()); }},
        {"1/divisor", 300, [&] { return sizeOfReciprocal(divisor, effectivePrecision()); },
         [&] { return divisor.reciprocal(effectivePrecision()); }},
        {"dividend/divisor", 300, [&] { return sizeOfQuotient(dividend, divisor, effectivePrecision()); },
         [&] { return dividend.dividedBy(divisor, effectivePrecision()); }},
        {"2^1000", 1024, [] { return sizeOfPower(decimal("2"), 1000, effectivePrecision()); },
         [] { return decimal("2").integerPower(1000, effectivePrecision()); }},
        {"0.0037^77", 1024, [] { return sizeOfPower(decimal(".0037"), 77, effectivePrecision()); },
         [] { return decimal(".0037").integerPower(77, effectivePrecision()); }},
        {"1.5^-7", 200, [] { return sizeOfPower(decimal("1.5"), -7, effectivePrecision()); },
         [] { return decimal("1.5").integerPower(-7, effectivePrecision()); }},
        {"1000!", 1024, [] { return sizeOfFactorial(1000); }, [] { return BigNumber(1000).factorial(); }},
        {"sqrt 2", 1024, [] { return sizeOfRoot(decimal("2"), 2, effectivePrecision()); },
         [] { return decimal("2").squareRoot(effectivePrecision()); }},
        {"sqrt 0.5", 1024, [] { return sizeOfRoot(decimal(".5"), 2, effectivePrecision()); },
         [] { return decimal(".5").squareRoot(effectivePrecision()); }},
        {"sqrt of 0 + 2e-18", 1024, [&] { return sizeOfRoot(untrimmedSum, 2, effectivePrecision()); },
         [&] { return untrimmedSum.squareRoot(effectivePrecision()); }},
        {"cube root of 2", 1024, [] { return sizeOfRoot(decimal("2"), 3, effectivePrecision()); },
         [] { return decimal("2").nthRoot(3, effectivePrecision()); }},
        {"order 7 root of 5e-7", 300, [] { return sizeOfRoot(decimal("5e-7"), 7, effectivePrecision()); },
         [] { return decimal("5e-7").nthRoot(7, effectivePrecision()); }},
        {"cube root of 2e3000 at 0", 0, [] { return sizeOfRoot(decimal("2e3000"), 3, effectivePrecision()); },
         [] { return decimal("2e3000").nthRoot(3, effectivePrecision()); }},
        {"order 100 root of 1e-99", 10, [] { return sizeOfRoot(decimal("1e-99"), 100, effectivePrecision()); },
         [] { return decimal("1e-99").nthRoot(100, effectivePrecision()); }},
        {"order -4 root of 3", 300, [] { return sizeOfRoot(decimal("3"), -4, effectivePrecision()); },
         [] { return decimal("3").nthRoot(-4, effectivePrecision()); }},
        {"order -1 root of 7e50", 300, [] { return sizeOfRoot(decimal("7e50"), -1, effectivePrecision()); },
         [] { return decimal("7e50").nthRoot(-1, effectivePrecision()); }},
        {"average", 1024, [&] { return sizeOfAverage(spread.data(), 4); }, [&] { return average(spread.data(), 4); }},
        {"stddev", 1024, [&] { return sizeOfStandardDeviation(data.data(), 8, effectivePrecision()); },
         [&] { return standardDeviation(data.data(), 8, effectivePrecision()); }},
        {"stddev spread", 100, [&] { return sizeOfStandardDeviation(spread.data(), 4, effectivePrecision()); },
         [&] { return standardDeviation(spread.data(), 4, effectivePrecision()); }},
    };
    // This is the upper side of the bound: size.digits may be at most eight times the longest
    // array, so a longest array of 1030 digits allows a checked size from 1030 to 8240.
    constexpr long long kLoosestFactor = 8;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        PrecisionScope precision(row.precision);
        // The size is taken before the probe is reset, so arrays the check itself allocates are
        // not counted as the work's.
        const ResultSize size = row.size();
        // From here the probe records only the largest array the work allocates.
        resetLargestArray();
        const BigNumber result = row.work();
        // The probe counts bytes, and each stored digit is one double, so 8240 bytes are 1030
        // digits.
        const long long longest = static_cast<long long>(largestArrayBytes() / sizeof(double));
        // The check must not underestimate the work: every array the work allocates fits within
        // size.digits.
        EXPECT_LE(longest, size.digits);
        EXPECT_LE(size.digits, kLoosestFactor * longest);
        // The result's exponent, whatever its sign, lies within the checked exponent.
        EXPECT_LE(exponentMagnitude(result), size.exponent);
    }
}

}  // namespace
