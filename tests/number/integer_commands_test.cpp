// The integer operations against GMP: floored quotient and mod, gcd and lcm, power
// mod, the prime test and the integer square root, on tables of cases and on seeded
// random operands (signs, zero, one, equal operands, runs of 0 and 9, lengths next
// to the engine's boundaries).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "number/big_number.h"
#include "number/integer_division.h"
#include "number/integer_gcd.h"
#include "number/integer_lehmer.h"
#include "number/integer_sizes.h"
#include "number/integer_square_root.h"
#include "number/power_mod.h"
#include "number/prime_test.h"
#include "support/gmp_values.h"
#include "support/random_source.h"

namespace {

BigNumber numberOf(const mpz_t value)
{
    return BigNumber(integerText(value).c_str());
}

BigNumber numberOf(const char* text)
{
    return BigNumber(text);
}

// The number's text through its own rendering of every digit.
std::string textOf(const BigNumber& number)
{
    char* text = renderWhole(number);
    std::string result(text);
    delete[] text;
    return result;
}

std::string textOf(const mpz_t value)
{
    return integerText(value);
}

// A random whole number of `length` digits (0 for zero), uniform or with long runs of
// 0 and 9, of either sign.
std::string randomWhole(int length, bool negative)
{
    if (length == 0)
        return "0";
    std::string digits = randomBelow(2) == 0 ? randomDigits(length) : runDigits(length);
    if (randomBelow(3) == 0)  // trailing zeros, which the engine keeps in the exponent
        for (int i = static_cast<int>(digits.size()) - 1; i > 0 && randomBelow(4) != 0; --i)
            digits[static_cast<std::size_t>(i)] = '0';
    return (negative ? "-" : "") + digits;
}

struct Pair {
    std::string a;
    std::string b;
};

// Random pairs for a two-operand command: lengths next to boundaries, equal operands,
// one a multiple of the other, zero and one among them.
std::vector<Pair> randomPairs(int count, int most)
{
    std::vector<Pair> pairs;
    for (int i = 0; i < count; ++i) {
        const int lengthA = randomBelow(8) == 0 ? randomInt(0, 1) : lengthNearBoundary(most);
        const int lengthB = randomBelow(8) == 0 ? randomInt(0, 1) : lengthNearBoundary(most);
        std::string a = randomWhole(lengthA, randomBelow(2) == 0);
        std::string b = randomWhole(lengthB, randomBelow(2) == 0);
        switch (randomBelow(6)) {
        case 0:
            b = a;
            break;
        case 1: {  // b divides a
            Integer x, y;
            mpz_set_str(x.value, a.c_str(), 10);
            mpz_set_str(y.value, b.c_str(), 10);
            mpz_mul(x.value, x.value, y.value);
            a = integerText(x.value);
            break;
        }
        default:
            break;
        }
        pairs.push_back({a, b});
    }
    return pairs;
}

void expectFloorDivision(const std::string& a, const std::string& b)
{
    SCOPED_TRACE(a.substr(0, 40) + " / " + b.substr(0, 40));
    Integer x, y, q, r;
    mpz_set_str(x.value, a.c_str(), 10);
    mpz_set_str(y.value, b.c_str(), 10);
    mpz_fdiv_qr(q.value, r.value, x.value, y.value);
    const QuotientAndRemainder result = floorDivision(numberOf(a.c_str()), numberOf(b.c_str()));
    EXPECT_EQ(textOf(result.quotient), textOf(q.value));
    EXPECT_EQ(textOf(result.remainder), textOf(r.value));
    // quotient x divisor + mod = dividend, on the engine's own results
    EXPECT_EQ(textOf(result.quotient.times(numberOf(b.c_str())).plus(result.remainder)), textOf(x.value));
}

void expectGcdAndLcm(const std::string& a, const std::string& b)
{
    SCOPED_TRACE(a.substr(0, 40) + " gcd " + b.substr(0, 40));
    Integer x, y, g, l;
    mpz_set_str(x.value, a.c_str(), 10);
    mpz_set_str(y.value, b.c_str(), 10);
    mpz_gcd(g.value, x.value, y.value);
    mpz_lcm(l.value, x.value, y.value);
    EXPECT_EQ(textOf(greatestCommonDivisor(numberOf(a.c_str()), numberOf(b.c_str()))), textOf(g.value));
    EXPECT_EQ(textOf(leastCommonMultiple(numberOf(a.c_str()), numberOf(b.c_str()))), textOf(l.value));
}

// GMP's mod of x^y by m, floored to m's sign.
std::string referencePowerModulo(const std::string& x, const std::string& y, const std::string& m)
{
    Integer b, e, n, r;
    mpz_set_str(b.value, x.c_str(), 10);
    mpz_set_str(e.value, y.c_str(), 10);
    mpz_set_str(n.value, m.c_str(), 10);
    mpz_powm(r.value, b.value, e.value, n.value);  // in [0, |m|)
    if (mpz_sgn(n.value) < 0 && mpz_sgn(r.value) != 0)
        mpz_add(r.value, r.value, n.value);
    return integerText(r.value);
}

// A worked case: two operands and two results (quotient and mod, gcd and lcm), or
// three operands and a result (power mod).
using Row = std::array<const char*, 4>;

// The two results of each row's operands, as `results` gives them.
template <typename Results>
void expectTwoResults(const std::vector<Row>& rows, const char* operation, Results results)
{
    for (const Row& c : rows) {
        SCOPED_TRACE(std::string(c[0]) + operation + c[1]);
        const std::array<BigNumber, 2> computed = results(numberOf(c[0]), numberOf(c[1]));
        EXPECT_EQ(textOf(computed[0]), c[2]);
        EXPECT_EQ(textOf(computed[1]), c[3]);
    }
}

std::string integerTextOfPower(unsigned long base, unsigned long exponent)
{
    Integer power;
    mpz_ui_pow_ui(power.value, base, exponent);
    return integerText(power.value);
}

}  // namespace

TEST(IntegerDivision, TableOfFlooredQuotientsAndMods)
{
    const std::vector<Row> cases = {  // a, b, quotient, mod
        {"7", "2", "3", "1"},        {"-7", "2", "-4", "1"},   {"7", "-2", "-4", "-1"},
        {"-7", "-2", "3", "-1"},     {"6", "3", "2", "0"},     {"-6", "3", "-2", "0"},
        {"0", "5", "0", "0"},        {"0", "-5", "0", "0"},    {"5", "7", "0", "5"},
        {"-5", "7", "-1", "2"},      {"1", "1", "1", "0"},     {"100", "10", "10", "0"},
        {"1000000000000000000000", "7", "142857142857142857142", "6"},
        {"99999999999999999999", "99999999999", "1000000000", "999999999"},
    };
    expectTwoResults(cases, " / ", [](const BigNumber& a, const BigNumber& b) {
        QuotientAndRemainder result = floorDivision(a, b);
        return std::array<BigNumber, 2>{std::move(result.quotient), std::move(result.remainder)};
    });
}

TEST(IntegerDivision, RandomOperandsAgreeWithGmp)
{
    for (const Pair& pair : randomPairs(300, 3000))
        if (pair.b != "0" && pair.b != "-0")
            expectFloorDivision(pair.a, pair.b);
}

TEST(IntegerDivision, LongDividendsByHalfTheirLength)
{
    for (int length : {5000, 40000, 200000}) {
        const std::string a = randomWhole(2 * length, randomBelow(2) == 0);
        const std::string b = randomWhole(length, randomBelow(2) == 0);
        expectFloorDivision(a, b);
    }
}

TEST(IntegerDivision, RemaindersByOneModulusAgreeWithGmp)
{
    for (int i = 0; i < 100; ++i) {
        const std::string m = randomWhole(lengthNearBoundary(600) + 1, randomBelow(2) == 0);
        const std::string x = randomWhole(randomInt(0, 2 * static_cast<int>(m.size()) - 2), randomBelow(2) == 0);
        SCOPED_TRACE(x.substr(0, 40) + " mod " + m.substr(0, 40));
        Integer a, n, r;
        mpz_set_str(a.value, x.c_str(), 10);
        mpz_set_str(n.value, m.c_str(), 10);
        mpz_mod(r.value, a.value, n.value);
        const Modulus modulus(numberOf(m.c_str()), static_cast<long long>(x.size()));
        EXPECT_EQ(textOf(modulus.reduce(numberOf(x.c_str()))), textOf(r.value));
    }
}

TEST(IntegerGcd, TableOfCases)
{
    const std::vector<Row> cases = {  // a, b, gcd, lcm
        {"0", "0", "0", "0"},      {"0", "7", "7", "0"},     {"-12", "0", "12", "0"},
        {"12", "18", "6", "36"},   {"-12", "18", "6", "36"}, {"-12", "-18", "6", "36"},
        {"1", "1", "1", "1"},      {"17", "17", "17", "17"}, {"13", "7", "1", "91"},
        {"1000000", "250", "250", "1000000"},
        {"12345678901234567890", "98765432109876543210", "900000000090", "1354807012498094801236261410"},
    };
    expectTwoResults(cases, " gcd ", [](const BigNumber& a, const BigNumber& b) {
        return std::array<BigNumber, 2>{greatestCommonDivisor(a, b), leastCommonMultiple(a, b)};
    });
}

TEST(IntegerGcd, RandomOperandsAgreeWithGmp)
{
    for (const Pair& pair : randomPairs(200, 2000))
        expectGcdAndLcm(pair.a, pair.b);
}

// A large common factor, and consecutive Fibonacci numbers, whose quotients are all 1:
// the longest chain of steps for their length.
TEST(IntegerGcd, LongOperandsWithACommonFactorAndFibonacciNeighbours)
{
    for (int length : {3000, 30000, 150000}) {
        Integer f, x, y;
        mpz_set_str(f.value, randomWhole(length / 2, false).c_str(), 10);
        mpz_set_str(x.value, randomWhole(length / 2, false).c_str(), 10);
        mpz_set_str(y.value, randomWhole(length / 2 - 3, true).c_str(), 10);
        mpz_mul(x.value, x.value, f.value);
        mpz_mul(y.value, y.value, f.value);
        expectGcdAndLcm(textOf(x.value), textOf(y.value));
    }
    Integer a, b;
    mpz_fib2_ui(a.value, b.value, 20000);
    expectGcdAndLcm(textOf(a.value), textOf(b.value));
}

// Operands on both sides of the length below which the steps run in machine words,
// and quotients of many digits inside the chain (a = b Q + b / 7), which a word's
// leading digits cannot decide and the division of whole numbers takes instead, both
// alone and within a reduction found on leading digits.
TEST(IntegerGcd, AroundTheWordLengthAndWithLongQuotients)
{
    struct Shape {
        long long length;    // digits of b (and of the common factor's cofactors)
        int quotientDigits;  // 0: two random multiples of one factor; else a = b Q + b / 7
    };
    const long long w = kWordGcdDigits;
    const Shape shapes[] = {{w - 1, 0},     {w + 1, 0},     {2 * w + 5, 0}, {300, 40},
                            {w / 2, 2000},  {w - 30, 25},   {w + 30, 25},   {3 * w, 12},
                            {2 * w, w / 2}, {3 * w, 3000}};
    for (const Shape& shape : shapes) {
        Integer a, b, t;
        const int length = static_cast<int>(shape.length);
        if (shape.quotientDigits == 0) {
            mpz_set_str(t.value, randomWhole(length / 3, false).c_str(), 10);
            mpz_set_str(a.value, randomWhole(length - length / 3, false).c_str(), 10);
            mpz_set_str(b.value, randomWhole(length - length / 3 - 1, false).c_str(), 10);
            mpz_mul(a.value, a.value, t.value);
            mpz_mul(b.value, b.value, t.value);
        } else {
            mpz_set_str(b.value, randomWhole(length, false).c_str(), 10);
            mpz_set_str(t.value, randomWhole(shape.quotientDigits, false).c_str(), 10);
            mpz_mul(a.value, b.value, t.value);
            mpz_fdiv_q_ui(t.value, b.value, 7);
            mpz_add(a.value, a.value, t.value);
        }
        expectGcdAndLcm(textOf(a.value), textOf(b.value));
    }
}

TEST(PowerModulo, TableOfCases)
{
    const Row cases[] = {  // x, y, m, x^y mod m
        {"2", "10", "1000", "24"},  {"2", "0", "7", "1"},    {"5", "0", "1", "0"},   {"0", "0", "7", "1"},
        {"0", "5", "7", "0"},       {"-2", "3", "7", "6"},   {"2", "3", "-7", "-6"}, {"3", "0", "-5", "-4"},
        {"7", "1", "7", "0"},       {"10", "100", "9", "1"}, {"123456789", "1000000", "1", "0"},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(std::string(c[0]) + " " + c[1] + " " + c[2]);
        EXPECT_EQ(textOf(powerModulo(numberOf(c[0]), numberOf(c[1]), numberOf(c[2]))), c[3]);
        EXPECT_EQ(referencePowerModulo(c[0], c[1], c[2]), c[3]);
    }
}

TEST(PowerModulo, RandomOperandsAgreeWithGmp)
{
    for (int i = 0; i < 60; ++i) {
        const std::string x = randomWhole(randomBelow(8) == 0 ? randomInt(0, 1) : lengthNearBoundary(400),
                                          randomBelow(2) == 0);
        const std::string y = randomWhole(randomBelow(8) == 0 ? randomInt(0, 1) : lengthNearBoundary(60), false);
        const std::string m = randomWhole(lengthNearBoundary(300) + 1, randomBelow(2) == 0);
        SCOPED_TRACE(x.substr(0, 30) + " " + y.substr(0, 30) + " " + m.substr(0, 30));
        EXPECT_EQ(textOf(powerModulo(numberOf(x.c_str()), numberOf(y.c_str()), numberOf(m.c_str()))),
                  referencePowerModulo(x, y, m));
    }
}

// Moduli with many factors of two (the words' power joins the odd part's and the
// power of two's), and moduli beyond the words' length (reductions by the reciprocal).
TEST(PowerModulo, EvenAndLongModuliAgreeWithGmp)
{
    const std::vector<std::array<std::string, 3>> cases = {
        {randomWhole(300, true), randomWhole(200, false), "1" + std::string(150, '0')},
        {randomWhole(50, false), randomWhole(100, false), integerTextOfPower(2, 521)},
        {randomWhole(700, false), randomWhole(40, false), randomWhole(600, false) + std::string(77, '0')},
        {randomWhole(30000, true), randomWhole(3, false), randomWhole(20001, randomBelow(2) == 0)},
        {randomWhole(25000, false), randomWhole(2, false), randomWhole(24000, false) + "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[2].substr(0, 30));
        EXPECT_EQ(textOf(powerModulo(numberOf(c[0].c_str()), numberOf(c[1].c_str()), numberOf(c[2].c_str()))),
                  referencePowerModulo(c[0], c[1], c[2]));
    }
}

TEST(PrimeTest, SmallNumbersAllDecided)
{
    for (int n = -5; n < 5000; ++n) {
        Integer z;
        mpz_set_si(z.value, n);
        const bool prime = n >= 2 && mpz_probab_prime_p(z.value, 30) != 0;
        EXPECT_EQ(isProbablePrime(BigNumber(n)), prime) << n;
    }
}

// Composites that weaker tests let through, and primes next to them.
TEST(PrimeTest, PseudoprimesAreComposite)
{
    const char* composites[] = {
        // Carmichael numbers
        "561", "1105", "1729", "2465", "2821", "6601", "8911", "41041", "825265", "321197185",
        "5394826801", "232250619601", "9746347772161", "1436697831295441", "60977817398996785",
        "7156857700403137441", "1791562810662585767521", "87674969936234821377601",
        // strong pseudoprimes to base 2, and to several bases
        "2047", "3277", "4033", "4681", "8321", "3215031751", "2152302898747", "3474749660383",
        "341550071728321", "3825123056546413051", "318665857834031151167461",
        "3317044064679887385961981",
        // strong Lucas pseudoprimes with Selfridge's parameters
        "5459", "5777", "10877", "16109", "18971", "22499", "24569", "25199", "40309", "58519", "75077",
        "97439", "100127", "113573", "115639", "130139",
        // squares of primes, and a square beyond a word
        "1000000014000000049", "10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000002000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
    };
    for (const char* text : composites) {
        EXPECT_FALSE(isProbablePrime(numberOf(text))) << text;
        Integer z;
        mpz_set_str(z.value, text, 10);
        EXPECT_EQ(mpz_probab_prime_p(z.value, 30), 0) << text;
    }
}

// Each half of the test on its own: the strong pseudoprimes to base 2 fail the Lucas
// test, the strong Lucas pseudoprimes fail the test to base 2, primes pass both.
TEST(PrimeTest, EachHalfCatchesThePseudoprimesOfTheOther)
{
    const char* strongToTwo[] = {"2047", "3277", "4033", "4681", "8321", "15841", "29341", "42799", "49141",
                                 "52633", "65281", "74665", "80581", "85489", "88357", "90751"};
    for (const char* text : strongToTwo) {
        EXPECT_TRUE(isStrongProbablePrimeToTwo(numberOf(text))) << text;
        EXPECT_FALSE(isStrongLucasProbablePrime(numberOf(text))) << text;
    }
    const char* strongLucas[] = {"5459", "5777", "10877", "16109", "18971", "22499", "24569", "25199",
                                 "40309", "58519", "75077", "97439", "100127", "113573", "115639", "130139"};
    for (const char* text : strongLucas) {
        EXPECT_TRUE(isStrongLucasProbablePrime(numberOf(text))) << text;
        EXPECT_FALSE(isStrongProbablePrimeToTwo(numberOf(text))) << text;
    }
    for (const char* text : {"1009", "7919", "1000000007", "170141183460469231731687303715884105727"}) {
        EXPECT_TRUE(isStrongProbablePrimeToTwo(numberOf(text))) << text;
        EXPECT_TRUE(isStrongLucasProbablePrime(numberOf(text))) << text;
    }
}

TEST(PrimeTest, RandomNumbersAndPrimesAgreeWithGmp)
{
    for (int i = 0; i < 150; ++i) {
        Integer z;
        mpz_set_str(z.value, randomWhole(lengthNearBoundary(120) + 1, false).c_str(), 10);
        if (randomBelow(2) == 0)
            mpz_nextprime(z.value, z.value);
        if (randomBelow(4) == 0) {  // a product of two primes
            Integer p;
            mpz_set_str(p.value, randomWhole(randomInt(10, 40), false).c_str(), 10);
            mpz_nextprime(p.value, p.value);
            mpz_nextprime(z.value, z.value);
            mpz_mul(z.value, z.value, p.value);
        }
        EXPECT_EQ(isProbablePrime(numberOf(z.value)), mpz_probab_prime_p(z.value, 30) != 0) << textOf(z.value);
    }
}

TEST(PrimeTest, NumbersNextToTwoToThe64)
{
    Integer z;
    mpz_ui_pow_ui(z.value, 2, 64);
    mpz_sub_ui(z.value, z.value, 200);
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(isProbablePrime(numberOf(z.value)), mpz_probab_prime_p(z.value, 30) != 0) << textOf(z.value);
        mpz_add_ui(z.value, z.value, 1);
    }
}

TEST(IntegerSquareRoot, TableAndRandomOperandsAgreeWithGmp)
{
    const char* table[][2] = {
        {"0", "0"}, {"1", "1"}, {"3", "1"}, {"4", "2"}, {"99", "9"}, {"100", "10"}, {"101", "10"},
        {"1000000", "1000"}, {"999999999999999999999999", "999999999999"},
    };
    for (const auto& c : table)
        EXPECT_EQ(textOf(integerSquareRoot(numberOf(c[0]))), c[1]) << c[0];
    for (int i = 0; i < 200; ++i) {
        Integer z, r;
        mpz_set_str(z.value, randomWhole(lengthNearBoundary(3000), false).c_str(), 10);
        switch (randomBelow(3)) {
        case 0:  // a square, and one below it
            mpz_mul(z.value, z.value, z.value);
            if (randomBelow(2) == 0)
                mpz_sub_ui(z.value, z.value, 1);
            break;
        default:
            break;
        }
        mpz_sqrt(r.value, z.value);
        EXPECT_EQ(textOf(integerSquareRoot(numberOf(z.value))), textOf(r.value)) << textOf(z.value).substr(0, 40);
    }
}

// The bounds that refuse the integer commands before they start: the largest
// operands that fit and the next ones, which do not.
TEST(IntegerSizes, LimitsFallBetweenNeighbouringLengths)
{
    const auto power = [](long long exponent) { return BigNumber(("1e" + std::to_string(exponent)).c_str()); };
    EXPECT_TRUE(sizeOfGcd(power(kMaxGcdDigits - 1), BigNumber(7)).fits());
    EXPECT_FALSE(sizeOfGcd(BigNumber(7), power(kMaxGcdDigits)).fits());
    EXPECT_TRUE(sizeOfPrimeTest(power(7000)).fits());
    EXPECT_FALSE(sizeOfPrimeTest(power(7500)).fits());
    EXPECT_TRUE(sizeOfPowerModulo(power(999), power(999)).fits());
    EXPECT_FALSE(sizeOfPowerModulo(power(99999), power(99999)).fits());
    EXPECT_TRUE(sizeOfIntegerSquareRoot(power(2 * kMaxTargetDigits - 100)).fits());
    EXPECT_FALSE(sizeOfIntegerSquareRoot(power(2 * kMaxTargetDigits)).fits());
    EXPECT_TRUE(sizeOfFlooredDivision(power(kMaxDigits - 100), BigNumber(3)).fits());
    EXPECT_FALSE(sizeOfFlooredDivision(power(kMaxDigits), BigNumber(3)).fits());
}
