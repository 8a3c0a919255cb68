#include "number/integer_sizes.h"


namespace {

// Beyond the largest operand: the carries of a product and the guard digits of a
// quotient's estimate.
constexpr long long kIntegerRoom = 16;  // digits

long long larger(long long a, long long b)
{
    return a > b ? a : b;
}

// The units of kMaxModularWork: a word-by-word product of a modulus of d digits costs
// about d^2 / kWorkScale of them per digit of the exponent.
constexpr long long kWorkScale = 1000;

// Work of a modular power by an exponent of `exponentDigits` digits modulo a number of
// `modulusDigits` (kMaxModularWork). Moduli beyond the words' length reduce by the
// transform's products, which this bound overstates.
long long modularWork(long long exponentDigits, long long modulusDigits)
{
    const double work = static_cast<double>(exponentDigits) * static_cast<double>(modulusDigits) *
                        static_cast<double>(modulusDigits) / kWorkScale;
    return work > static_cast<double>(kMaxModularWork) ? kMaxModularWork + 1 : static_cast<long long>(work);
}

}  // namespace

long long wholeLength(const BigNumber& x)
{
    return leadingPower(x) + 1;
}

ResultSize sizeOfFlooredDivision(const BigNumber& dividend, const BigNumber& divisor)
{
    const long long digits = larger(wholeLength(dividend), wholeLength(divisor));
    return ResultSize{digits + kIntegerRoom, digits};
}

// The reductions' matrices hold numbers of up to half the longer operand's length, and
// their products with the operands one and a half times it.
ResultSize sizeOfGcd(const BigNumber& a, const BigNumber& b)
{
    const long long digits = larger(wholeLength(a), wholeLength(b));
    ResultSize size{2 * digits + kIntegerRoom, digits};
    if (digits > kMaxGcdDigits)
        size.digits = kMaxDigits + 1;
    return size;
}

ResultSize sizeOfLcm(const BigNumber& a, const BigNumber& b)
{
    ResultSize size = sizeOfGcd(a, b);
    const long long digits = wholeLength(a) + wholeLength(b);
    return ResultSize{larger(size.digits, digits + kIntegerRoom), digits};
}

// Products of two residues: twice the modulus's digits.
ResultSize sizeOfPowerModulo(const BigNumber& exponent, const BigNumber& modulus)
{
    const long long digits = wholeLength(modulus);
    ResultSize size{2 * digits + kIntegerRoom, digits};
    size.work = modularWork(wholeLength(exponent), digits);
    return size;
}

// Two modular powers to n's digits, the test to base 2 and the Lucas sequence (whose
// steps take about twice the products): three powers' work.
ResultSize sizeOfPrimeTest(const BigNumber& n)
{
    const long long digits = wholeLength(n);
    ResultSize size{2 * digits + kIntegerRoom, 1};
    size.work = modularWork(3 * digits, digits);
    return size;
}

// The root of the leading digits aims at the root's digits and a guard, as a
// reciprocal or root does.
ResultSize sizeOfIntegerSquareRoot(const BigNumber& n)
{
    const long long digits = wholeLength(n);
    ResultSize size{digits + kIntegerRoom, digits / 2 + 1};
    if ((digits + 1) / 2 + kIntegerRoom > kMaxTargetDigits)
        size.digits = kMaxDigits + 1;
    return size;
}
