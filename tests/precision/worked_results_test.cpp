// The worked results of the division, power, factorial, root and statistics
// operations, digit for digit, in one table.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "number/big_number.h"
#include "number/newton_schedule.h"
#include "precision_support.h"

namespace {

// Computes n! exactly with GMP's mpz_fac_ui and writes it with the support's integer plainText, so
// the expected digits for 64!, 65! and 100! come from outside the factorial code under test.
std::string factorialText(unsigned long n)
{
    mpz_t value;
    mpz_init(value);
    mpz_fac_ui(value, n);
    // The text is taken before mpz_clear releases the integer.
    std::string text = plainText(value);
    mpz_clear(value);
    return text;
}

// v is a copy, so subtractFromOne can change it in place and the row still gets a value to return,
// leaving the table's operand untouched.
BigNumber subtractedFromOne(BigNumber v)
{
    v.subtractFromOne();
    return v;
}

// This follows the same pattern for power, which overwrites x; the exponent arrives as text so
// that rows can pass ".5", "-.5" or "1000000000" through decimal.
BigNumber poweredBy(BigNumber x, const char* y, int precision)
{
    x.power(decimal(y), precision);
    return x;
}

// The rows show what roundDigitRuns(100) does to a long run: 1.999…98 with 1024 nines becomes 2,
// and 2.999…97 becomes 3.
BigNumber withDigitRunsRounded(BigNumber x)
{
    x.roundDigitRuns(100);
    return x;
}

// This is the in-place counterpart of dividedByInt; its row expects the same -4.5 for -9 / 2.
BigNumber dividedInPlace(BigNumber x, int divisor)
{
    x.divideByInt(divisor);
    return x;
}

// The sum 0 + 0.05 as addition leaves it: digits 0, 0, 5 with exponent 0.
BigNumber untrimmedFiveHundredths()
{
    // Its length counts both leading zeros, which the reciprocal and 1 - v rows must read past:
    // they expect 20 and .95, as for a trimmed 0.05.
    return untrimmed("005", 0);
}

// Parses each text through decimal, in order.
std::vector<BigNumber> numbers(std::initializer_list<const char*> texts)
{
    std::vector<BigNumber> values;
    for (const char* text : texts) {
        values.push_back(decimal(text));
    }
    return values;
}

// Parses the texts and sums all of them; the count is narrowed from size_t to int for the call.
BigNumber sumOf(std::initializer_list<const char*> texts)
{
    const std::vector<BigNumber> values = numbers(texts);
    return sum(values.data(), static_cast<int>(values.size()));
}

// Works as sumOf does, but for the average.
BigNumber averageOf(std::initializer_list<const char*> texts)
{
    const std::vector<BigNumber> values = numbers(texts);
    return average(values.data(), static_cast<int>(values.size()));
}

// Works as sumOf does, with the precision the standard deviation runs at.
BigNumber deviationOf(std::initializer_list<const char*> texts, int precision)
{
    const std::vector<BigNumber> values = numbers(texts);
    return standardDeviation(values.data(), static_cast<int>(values.size()), precision);
}

// Either every digit, or the leading digits and (when nonzero) the number of
// significant digits.
struct WorkedResult {
    // The label for SCOPED_TRACE.
    const char* name;
    // The setting the row runs under; a negative one is kept as it is so that its rows can check
    // that it acts as 0.
    int precision;
    // Called with effectivePrecision(), not with the raw setting above.
    std::function<BigNumber(int precision)> compute;
    // The whole plainText of the result, or only its first characters.
    std::string expected;
    // When true the whole text is compared; when false only the prefix expected.size() long.
    bool whole;
    // Checked against result.length only when positive.
    int significantDigits;
};

// A row checked character for character; significantDigits is left 0, since whole rows never read
// it.
WorkedResult exact(const char* name, int precision, std::function<BigNumber(int)> compute, std::string expected)
{
    return WorkedResult{name, precision, std::move(compute), std::move(expected), true, 0};
}

// A row checked by prefix; with the default 0 the stored length goes unchecked.
WorkedResult leading(const char* name, int precision, std::function<BigNumber(int)> compute, std::string expected,
                     int significantDigits = 0)
{
    return WorkedResult{name, precision, std::move(compute), std::move(expected), false, significantDigits};
}

std::vector<WorkedResult> workedResults()
{
    const auto d = [](const char* text) { return decimal(text); };
    // Worked numbers from the rows: 1/3 at 1024 fills 1025 threes, one past the precision; 1/0,
    // 5/0 and 5 / int 0 all give 0 rather than a message; 6/3 and sqrt 9 stop just below 2 and 3
    // until roundDigitRuns closes the run; 1/1.000000000000001 at 100 keeps 105 digits unrounded;
    // power with 0.5, -0.5 or 1000000000 gives 1; 0!, (-3)! and 0.5! all give 1; and 1 / int
    // -2147483648 is exactly 2^-31, which ends after 31 decimal places.
    return {
        // Reciprocal and quotient.
        exact(
            "1/2", 1024, [&](int g) { return d("2").reciprocal(g); }, ".5"),
        exact(
            "1/1000", 1024, [&](int g) { return d("1000").reciprocal(g); }, ".001"),
        exact(
            "1/0.5", 1024, [&](int g) { return d(".5").reciprocal(g); }, "2"),
        exact(
            "1/-4", 1024, [&](int g) { return d("-4").reciprocal(g); }, "-.25"),
        exact(
            "1/3", 1024, [&](int g) { return d("3").reciprocal(g); }, "." + repeated('3', 1025)),
        exact(
            "1/3 at 1", 1, [&](int g) { return d("3").reciprocal(g); }, ".33"),
        exact(
            "1/6 at 1", 1, [&](int g) { return d("6").reciprocal(g); }, ".17"),
        exact(
            "1/1.5 at 1", 1, [&](int g) { return d("1.5").reciprocal(g); }, ".667"),
        exact(
            "1/9 at 1", 1, [&](int g) { return d("9").reciprocal(g); }, ".11"),
        exact(
            "1/11 at 1", 1, [&](int g) { return d("11").reciprocal(g); }, ".09091"),
        exact(
            "1/7 at 5", 5, [&](int g) { return d("7").reciprocal(g); }, ".142857"),
        exact(
            "1/1.23 at 5", 5, [&](int g) { return d("1.23").reciprocal(g); }, ".81300813"),
        exact(
            "1/0.0007 at 5", 5, [&](int g) { return d(".0007").reciprocal(g); }, "1428.571429"),
        exact(
            "1/3 at 0", 0, [&](int g) { return d("3").reciprocal(g); }, ".3"),
        exact(
            "1/7 at 0", 0, [&](int g) { return d("7").reciprocal(g); }, ".1"),
        exact(
            "1/1.5 at 0", 0, [&](int g) { return d("1.5").reciprocal(g); }, ".67"),
        exact(
            "1/3 at -5 acts as 0", -5, [&](int g) { return d("3").reciprocal(g); }, ".3"),
        exact(
            "1/1.5 at -5 acts as 0", -5, [&](int g) { return d("1.5").reciprocal(g); }, ".67"),
        exact(
            "1/0", 1024, [&](int g) { return d("0").reciprocal(g); }, "0"),
        exact(
            "5/0", 1024, [&](int g) { return d("5").dividedBy(d("0"), g); }, "0"),
        exact(
            "1/(0 + 0.05) untrimmed", 1024, [&](int g) { return untrimmedFiveHundredths().reciprocal(g); }, "20"),
        exact(
            "1/1.000000000000001 at 25", 25, [&](int g) { return d("1.000000000000001").reciprocal(g); },
            ".999999999999999000000000000001"),
        leading(
            "1/1.000000000000001 at 100 stops unrounded", 100,
            [&](int g) { return d("1.000000000000001").reciprocal(g); },
            "." + repeated('9', 15) + repeated('0', 15) + repeated('9', 15), 105),
        exact(
            "6/3", 1024, [&](int g) { return d("6").dividedBy(d("3"), g); }, "1." + repeated('9', 1024) + "8"),
        exact(
            "6/3 in place", 1024, [&](int g) { return d("6").divide(d("3"), g); }, "1." + repeated('9', 1024) + "8"),
        exact(
            "6/3 with digit runs rounded", 1024,
            [&](int g) { return withDigitRunsRounded(d("6").dividedBy(d("3"), g)); }, "2"),

        // 1 - v.
        exact(
            "1 - 0.25", 1024, [&](int) { return subtractedFromOne(d(".25")); }, ".75"),
        exact(
            "1 - 0.999", 1024, [&](int) { return subtractedFromOne(d(".999")); }, ".001"),
        exact(
            "1 - 0.05", 1024, [&](int) { return subtractedFromOne(d(".05")); }, ".95"),
        exact(
            "1 - 1", 1024, [&](int) { return subtractedFromOne(d("1")); }, "0"),
        exact(
            "1 - 1.0003", 1024, [&](int) { return subtractedFromOne(d("1.0003")); }, "-.0003"),
        exact(
            "1 - 2.5, beyond the digit steps", 1024, [&](int) { return subtractedFromOne(d("2.5")); }, "-1.5"),
        exact(
            "1 - (-0.5), beyond the digit steps", 1024, [&](int) { return subtractedFromOne(d("-.5")); }, "1.5"),
        exact(
            "1 - 0, beyond the digit steps", 1024, [&](int) { return subtractedFromOne(d("0")); }, "1"),
        exact(
            "1 - (0 + 0.05) untrimmed", 1024, [&](int) { return subtractedFromOne(untrimmedFiveHundredths()); }, ".95"),

        // Division by a machine int.
        exact(
            "10 / int 4", 1024, [&](int) { return d("10").dividedByInt(4); }, "2.5"),
        exact(
            "7 / int 7", 1024, [&](int) { return d("7").dividedByInt(7); }, "1"),
        exact(
            "-9 / int 2", 1024, [&](int) { return d("-9").dividedByInt(2); }, "-4.5"),
        exact(
            "-9 / int 2 in place", 1024, [&](int) { return dividedInPlace(d("-9"), 2); }, "-4.5"),
        exact(
            "3 / int -4", 1024, [&](int) { return d("3").dividedByInt(-4); }, "-.75"),
        exact(
            "0 / int 5", 1024, [&](int) { return d("0").dividedByInt(5); }, "0"),
        exact(
            "0 / int -5 is not a negative zero", 1024, [&](int) { return d("0").dividedByInt(-5); }, "0"),
        exact(
            "1 / int 3", 1024, [&](int) { return d("1").dividedByInt(3); }, "." + repeated('3', 1024)),
        exact(
            "5 / int 0", 1024, [&](int) { return d("5").dividedByInt(0); }, "0"),
        exact(
            "7 / int 300000000", 1024, [&](int) { return d("7").dividedByInt(300000000); },
            ".00000002" + repeated('3', 1016)),
        exact(
            "1 / int -2147483648", 1024, [&](int) { return d("1").dividedByInt(INT_MIN); },
            "-.0000000004656612873077392578125"),

        // Powers.
        exact(
            "2^10", 1024, [&](int g) { return d("2").integerPower(10, g); }, "1024"),
        exact(
            "2^0", 1024, [&](int g) { return d("2").integerPower(0, g); }, "1"),
        exact(
            "0^0", 1024, [&](int g) { return d("0").integerPower(0, g); }, "1"),
        exact(
            "7^1", 1024, [&](int g) { return d("7").integerPower(1, g); }, "7"),
        exact(
            "1.5^2", 1024, [&](int g) { return d("1.5").integerPower(2, g); }, "2.25"),
        exact(
            "(-2)^3", 1024, [&](int g) { return d("-2").integerPower(3, g); }, "-8"),
        exact(
            "(-2)^2", 1024, [&](int g) { return d("-2").integerPower(2, g); }, "4"),
        exact(
            "2^-1", 1024, [&](int g) { return d("2").integerPower(-1, g); }, ".5"),
        exact(
            "4^-1", 1024, [&](int g) { return d("4").integerPower(-1, g); }, ".25"),
        exact(
            "2^-2", 1024, [&](int g) { return d("2").integerPower(-2, g); }, ".25"),
        exact(
            "1.1^3", 1024, [&](int g) { return d("1.1").integerPower(3, g); }, "1.331"),
        exact(
            "7 power 0.5", 1024, [&](int g) { return poweredBy(d("7"), ".5", g); }, "1"),
        exact(
            "7 power -0.5", 1024, [&](int g) { return poweredBy(d("7"), "-.5", g); }, "1"),
        exact(
            "7 power 1000000000", 1024, [&](int g) { return poweredBy(d("7"), "1000000000", g); }, "1"),
        exact(
            "2 power 3", 1024, [&](int g) { return poweredBy(d("2"), "3", g); }, "8"),

        // Factorials.
        exact(
            "0!", 1024, [&](int) { return d("0").factorial(); }, "1"),
        exact(
            "1!", 1024, [&](int) { return d("1").factorial(); }, "1"),
        exact(
            "(-3)!", 1024, [&](int) { return d("-3").factorial(); }, "1"),
        exact(
            "0.5!", 1024, [&](int) { return d(".5").factorial(); }, "1"),
        exact(
            "5!", 1024, [&](int) { return d("5").factorial(); }, "120"),
        exact(
            "20!", 1024, [&](int) { return d("20").factorial(); }, "2432902008176640000"),
        exact(
            "64!, one leaf", 1024, [&](int) { return d("64").factorial(); }, factorialText(64)),
        exact(
            "65!, split once", 1024, [&](int) { return d("65").factorial(); }, factorialText(65)),
        exact(
            "100!", 1024, [&](int) { return d("100").factorial(); }, factorialText(100)),

        // Roots.
        exact(
            "sqrt 4", 1024, [&](int g) { return d("4").squareRoot(g); }, "2"),
        exact(
            "sqrt 16", 1024, [&](int g) { return d("16").squareRoot(g); }, "4"),
        exact(
            "sqrt 1", 1024, [&](int g) { return d("1").squareRoot(g); }, "1"),
        exact(
            "sqrt 100", 1024, [&](int g) { return d("100").squareRoot(g); }, "10"),
        exact(
            "sqrt 0.01", 1024, [&](int g) { return d(".01").squareRoot(g); }, ".1"),
        exact(
            "sqrt 0", 1024, [&](int g) { return d("0").squareRoot(g); }, "0"),
        exact(
            "sqrt 9", 1024, [&](int g) { return d("9").squareRoot(g); }, "2." + repeated('9', 1024) + "7"),
        exact(
            "sqrt 9 with digit runs rounded", 1024, [&](int g) { return withDigitRunsRounded(d("9").squareRoot(g)); },
            "3"),
        leading(
            "sqrt 2", 1024, [&](int g) { return d("2").squareRoot(g); }, "1.41421356237309504880", 1025),
        exact(
            "sqrt 2 at 0", 0, [&](int g) { return d("2").squareRoot(g); }, "1.4"),
        exact(
            "sqrt 2 at -5 acts as 0", -5, [&](int g) { return d("2").squareRoot(g); }, "1.4"),
        exact(
            "cube root of 8", 1024, [&](int g) { return d("8").nthRoot(3, g); }, "2"),
        exact(
            "cube root of -8", 1024, [&](int g) { return d("-8").nthRoot(3, g); }, "-2"),
        exact(
            "cube root of 1000", 1024, [&](int g) { return d("1000").nthRoot(3, g); }, "10"),
        exact(
            "root -3 of 8", 1024, [&](int g) { return d("8").nthRoot(-3, g); }, ".5"),
        exact(
            "root 0 of 5", 1024, [&](int g) { return d("5").nthRoot(0, g); }, "0"),
        exact(
            "root 1 of 5", 1024, [&](int g) { return d("5").nthRoot(1, g); }, "5"),
        leading(
            "root 2 of 2", 1024, [&](int g) { return d("2").nthRoot(2, g); }, "1.41421356237309504880", 1025),
        exact(
            "root -1 of 2", 1024, [&](int g) { return d("2").nthRoot(-1, g); }, ".5"),

        // Statistics.
        exact(
            "sum 2 4 4 4 5 5 7 9", 1024,
            [](int) {
                // 2+4+4+4+5+5+7+9 = 40, with nothing cut off.
                return sumOf({"2", "4", "4", "4", "5", "5", "7", "9"});
            },
            "40"),
        exact(
            "average 2 4 4 4 5 5 7 9", 1024,
            [](int) {
                // 40 / 8 = 5 exactly.
                return averageOf({"2", "4", "4", "4", "5", "5", "7", "9"});
            },
            "5"),
        leading(
            "stddev 2 4 4 4 5 5 7 9", 1024,
            [](int g) {
                // Deviations from 5 square to 9+1+1+1+0+0+4+16 = 32; 32/7 ≈ 4.5714 and its root
                // 2.1380899 match, while 32/8 would give exactly 2, so the deviation divides by
                // the count less one.
                return deviationOf({"2", "4", "4", "4", "5", "5", "7", "9"}, g);
            },
            "2.1380899"),
        exact(
            "sum 1 3", 1024,
            [](int) {
                // 1 + 3 = 4.
                return sumOf({"1", "3"});
            },
            "4"),
        exact(
            "average 1 3", 1024,
            [](int) {
                // 4 / 2 = 2.
                return averageOf({"1", "3"});
            },
            "2"),
        leading(
            "stddev 1 3", 1024,
            [](int g) {
                // Deviations of ±1 square to a total of 2; 2/(2-1) = 2, and sqrt 2 starts
                // 1.41421356.
                return deviationOf({"1", "3"}, g);
            },
            "1.41421356"),
        exact(
            "average 1 1 2", 1024,
            [](int) {
                // 4/3 runs to 1024 threes after the point, one fewer than 1/3 stores at the same
                // precision.
                return averageOf({"1", "1", "2"});
            },
            "1." + repeated('3', 1024)),
        leading(
            "stddev 1 1 2", 1024,
            [](int g) {
                // The mean 4/3 leaves squared deviations 1/9, 1/9 and 4/9; 6/9 over 2 is 1/3,
                // whose root .57735026 the row checks.
                return deviationOf({"1", "1", "2"}, g);
            },
            ".57735026"),
        exact(
            "sum 0.5 0.25 keeps the leading zero", 1024,
            [](int) {
                // Addition keeps the sum untrimmed, and plainText writes the leading zero digit of
                // an untrimmed number, so this gives "0.75" where 1 - 0.25 gives ".75".
                return sumOf({".5", ".25"});
            },
            "0.75"),
        exact(
            "stddev 3 3 3", 1024,
            [](int g) {
                // Equal values give zero deviations, and the root of zero comes out as a plain
                // "0".
                return deviationOf({"3", "3", "3"}, g);
            },
            "0"),
    };
}

// Each row runs under its own scope, so one row's precision never carries into the next.
TEST(WorkedResults, ComeOutDigitForDigit)
{
    for (const WorkedResult& row : workedResults()) {
        SCOPED_TRACE(row.name);
        PrecisionScope precision(row.precision);  // a negative setting acts as 0
        // compute gets effectivePrecision(), which turns the negative settings of the "acts as 0"
        // rows into 0.
        const BigNumber result = row.compute(effectivePrecision());
        // plainText writes every stored digit from the fields, so the comparison covers the full
        // stored length.
        const std::string text = plainText(result);
        if (row.whole) {
            EXPECT_EQ(text, row.expected);
        } else {
            // For sqrt 2 this compares the first 22 characters, "1.41421356237309504880", and then
            // requires 1025 stored digits.
            EXPECT_EQ(text.substr(0, row.expected.size()), row.expected);
            if (row.significantDigits > 0) {
                EXPECT_EQ(result.length, row.significantDigits);
            }
        }
    }
}

// The residuals a Newton iteration forms before it stops, the stopping one
// included: quadratic convergence from ten digits, and a start that falls
// short by 10^(1/2) for the square root of 0.5.
TEST(WorkedResults, NewtonIterationsStopOnTheirResidual)
{
    // Each row holds the iteration to run and how many residuals it must form.
    struct Passes {
        const char* name;
        std::function<NewtonResult()> iterate;
        int residuals;
    };
    // The counts fit ten correct digits doubling on each pass: 10·2^7 = 1280 passes 1024 after
    // seven passes, and the eighth residual stops the iteration; an exact start such as 1/2 or
    // sqrt 4 stops on its first residual.
    const std::vector<Passes> table = {
        {"1/3", [] { return reciprocalIteration(decimal("3"), 1024); }, 8},
        {"1/2, exact at once", [] { return reciprocalIteration(decimal("2"), 1024); }, 1},
        {"sqrt 2", [] { return rootIteration(decimal("2"), 2, 1024); }, 8},
        {"sqrt 0.5", [] { return rootIteration(decimal(".5"), 2, 1024); }, 15},
        {"sqrt 4, exact at once", [] { return rootIteration(decimal("4"), 2, 1024); }, 1},
    };
    for (const Passes& row : table) {
        SCOPED_TRACE(row.name);
        // The precision 1024 is passed straight to the iterations, so no PrecisionScope is needed
        // here.
        EXPECT_EQ(row.iterate().residuals, row.residuals);
    }
}

}  // namespace
