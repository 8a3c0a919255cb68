/*
 * Each check returns a fixed message for operands a command must refuse, or null. The value tests
 * (zero, sign, wholeness, size of an integer operand) come first, in the order each function lists
 * them, so the message names the first problem found. Only operands that pass them reach a sizeOf
 * estimate, whose digits refuseIfTooLarge measures against room, the digits the lists may still
 * take. The tests read values and never change an operand.
 */
#include "calculator/operand_checks.h"

#include "functions/fixed_places.h"
#include "functions/function_limits.h"
#include "functions/trigonometry.h"
#include "number/integer_sizes.h"
#include "number/integer_steps.h"
#include "number/result_size.h"

namespace {

const char kDivisionByZero[] = "Division by zero";
const char kRootOfNegative[] = "Root of a negative number";
const char kNotWhole[] = "Not a whole number";
const char kFactorialOfNegative[] = "Factorial of a negative number";
const char kTooLarge[] = "Result too large";
const char kNegativeExponent[] = "Negative exponent";
const char kOutsideUnitInterval[] = "Not between -1 and 1";
const char kLogarithmOfZero[] = "Logarithm of zero";
const char kLogarithmOfNegative[] = "Logarithm of a negative number";
const char kFractionalPowerOfNegative[] = "Fractional power of a negative number";

// The exponents, orders and factorial arguments the engine takes as machine ints
// stay below this power of ten.
constexpr int kIntegerOperandDigits = 9;  // digits

// A size whose fits() is false is refused whatever the room; otherwise its digits count against
// room like any held digits.
const char* refuseIfTooLarge(const ResultSize& size, long long room)
{
    return size.fits() ? refuseHolding(size.digits, room) : kTooLarge;
}

// A zero carrying a minus sign is not negative, so it passes every sign test here.
bool isNegative(const BigNumber& x)
{
    return x.negative && !isZero(x);
}

// No nonzero digit behind the decimal point: 2, 2.0 and an untrimmed 20 with a zero
// digit after the point all count as whole.
bool isWhole(const BigNumber& x)
{
    // With exponent 0 and digits 2, 5 the scan starts at index 1, finds the 5 and answers false; a
    // negative exponent starts the scan at index 0, so every digit must be zero.
    long long firstFraction = static_cast<long long>(x.exponent) + 1;
    for (long long i = firstFraction < 0 ? 0 : firstFraction; i < x.length; ++i)
        if (x.digits[i] != 0.0)
            return false;
    return true;
}

// For a whole x: whether its magnitude reaches 10^9, where the engine's ints end.
bool isBeyondIntegerOperands(const BigNumber& x)
{
    return leadingPower(x) >= kIntegerOperandDigits;
}

// The refusals shared by every integer operand, in the order the user would want to
// hear them: a fraction first, then a size beyond what the engine takes.
const char* refuseIntegerOperand(const BigNumber& operand)
{
    // So a fraction beyond 10^9 still reports Not a whole number, and only whole values are
    // measured.
    if (!isWhole(operand))
        return kNotWhole;
    if (isBeyondIntegerOperands(operand))
        return kTooLarge;
    return nullptr;
}

}  // namespace

// A stack entry may be untrimmed, so every test here goes by value rather than by form.
bool isZero(const BigNumber& x)
{
    // A value whose digits all count as leading zeros is zero, whatever its sign or its length.
    return leadingZeroDigits(x) == x.length;
}

const char* refusePickCount(const BigNumber& n, int depth)
{
    if (!isWhole(n))
        return kNotWhole;
    // The size test comes before wholeValue, so only magnitudes below 10^9 reach its int
    // conversion; with depth 3, a count of 3 passes and 4 is refused.
    if (isNegative(n) || isZero(n) || isBeyondIntegerOperands(n) || wholeValue(n) > depth)
        return "Not enough arguments";
    return nullptr;
}

int wholeValue(const BigNumber& operand)
{
    // The copy is trimmed so that an untrimmed form converts to the same int, and the operand
    // itself stays as it was; callers pass only whole values below 10^9.
    BigNumber trimmed(operand);
    trimmed.trim();
    return trimmed.toInt();
}

const char* refuseSum(const BigNumber& a, const BigNumber& b, long long room)
{
    return refuseIfTooLarge(sizeOfSum(a, b), room);
}

const char* refuseProduct(const BigNumber& a, const BigNumber& b, long long room)
{
    return refuseIfTooLarge(sizeOfProduct(a, b), room);
}

const char* refuseQuotient(const BigNumber& dividend, const BigNumber& divisor, int precision, long long room)
{
    // A zero divisor is refused before its quotient's size is estimated.
    if (isZero(divisor))
        return kDivisionByZero;
    return refuseIfTooLarge(sizeOfQuotient(dividend, divisor, precision), room);
}

bool isWholeExponent(const BigNumber& y)
{
    return isWhole(y);
}

// A y that is not whole takes e^(y ln x), for x >= 0: 0^y is 0 for y > 0.
const char* refuseRealPower(const BigNumber& base, const BigNumber& exponent, int precision, long long room)
{
    // A negative base is refused for every fractional exponent; a zero base passes unless the
    // exponent is negative.
    if (isNegative(base))
        return kFractionalPowerOfNegative;
    if (isZero(base) && isNegative(exponent))
        return kDivisionByZero;
    return refuseIfTooLarge(sizeOfRealPower(base, exponent, precision), room);
}

const char* refusePower(const BigNumber& base, const BigNumber& exponent, int precision, long long room)
{
    // A fractional exponent takes the real-power checks; past this only whole exponents remain, so
    // refuseIntegerOperand can refuse only their size.
    if (!isWhole(exponent))
        return refuseRealPower(base, exponent, precision, room);
    if (const char* refusal = refuseIntegerOperand(exponent))
        return refusal;
    int n = wholeValue(exponent);
    // Zero to a negative whole power divides by zero; 0^0 goes on to the size estimate.
    if (n < 0 && isZero(base))
        return kDivisionByZero;
    return refuseIfTooLarge(sizeOfPower(base, n, precision), room);
}

const char* refuseRoot(const BigNumber& x, const BigNumber& order, int precision, long long room)
{
    if (const char* refusal = refuseIntegerOperand(order))
        return refusal;
    int n = wholeValue(order);
    // An order of 0 is a division by zero whatever x is; since -2 % 2 is 0 in C++, a negative even
    // order of a negative x is refused too, while an odd order such as 3 takes a negative x.
    if (n == 0 || (n < 0 && isZero(x)))
        return kDivisionByZero;
    if (n % 2 == 0 && isNegative(x))
        return kRootOfNegative;
    return refuseIfTooLarge(sizeOfRoot(x, n, precision), room);
}

const char* refuseSquare(const BigNumber& x, long long room)
{
    return refuseIfTooLarge(sizeOfSquare(x), room);
}

const char* refuseSquareRoot(const BigNumber& x, int precision, long long room)
{
    if (isNegative(x))
        return kRootOfNegative;
    return refuseIfTooLarge(sizeOfRoot(x, 2, precision), room);
}

const char* refuseFactorial(const BigNumber& n, long long room)
{
    // Unlike refuseIntegerOperand, the sign comes before the size, so a negative beyond 10^9
    // reports Factorial of a negative number.
    if (!isWhole(n))
        return kNotWhole;
    if (isNegative(n))
        return kFactorialOfNegative;
    if (isBeyondIntegerOperands(n))
        return kTooLarge;
    return refuseIfTooLarge(sizeOfFactorial(wholeValue(n)), room);
}

const char* refuseReciprocal(const BigNumber& x, int precision, long long room)
{
    if (isZero(x))
        return kDivisionByZero;
    return refuseIfTooLarge(sizeOfReciprocal(x, precision), room);
}

const char* refuseGenerated(int precision, long long room)
{
    return refuseIfTooLarge(sizeOfGenerated(precision), room);
}

const char* refuseFlooredDivision(const BigNumber& dividend, const BigNumber& divisor, long long room)
{
    // Wholeness comes before the zero test: a fractional dividend over a zero divisor reports Not
    // a whole number.
    if (!isWhole(dividend) || !isWhole(divisor))
        return kNotWhole;
    if (isZero(divisor))
        return kDivisionByZero;
    return refuseIfTooLarge(sizeOfFlooredDivision(dividend, divisor), room);
}

const char* refuseGcd(const BigNumber& a, const BigNumber& b, long long room)
{
    if (!isWhole(a) || !isWhole(b))
        return kNotWhole;
    return refuseIfTooLarge(sizeOfGcd(a, b), room);
}

const char* refuseLcm(const BigNumber& a, const BigNumber& b, long long room)
{
    if (!isWhole(a) || !isWhole(b))
        return kNotWhole;
    return refuseIfTooLarge(sizeOfLcm(a, b), room);
}

const char* refusePowerModulo(const BigNumber& x, const BigNumber& exponent, const BigNumber& modulus,
                              long long room)
{
    if (!isWhole(x) || !isWhole(exponent) || !isWhole(modulus))
        return kNotWhole;
    if (isNegative(exponent))
        return kNegativeExponent;
    if (isZero(modulus))
        return kDivisionByZero;
    // The reduction of x by the modulus and the power taken modulo it are each measured against
    // room; the first that does not fit is refused.
    if (const char* refusal = refuseIfTooLarge(sizeOfFlooredDivision(x, modulus), room))
        return refusal;
    return refuseIfTooLarge(sizeOfPowerModulo(exponent, modulus), room);
}

const char* refusePrimeTest(const BigNumber& n, long long room)
{
    if (!isWhole(n))
        return kNotWhole;
    return refuseIfTooLarge(sizeOfPrimeTest(n), room);
}

const char* refuseIntegerSquareRoot(const BigNumber& n, long long room)
{
    if (!isWhole(n))
        return kNotWhole;
    if (isNegative(n))
        return kRootOfNegative;
    return refuseIfTooLarge(sizeOfIntegerSquareRoot(n), room);
}

const char* refuseLogarithm(const BigNumber& x, int precision, long long room)
{
    // Zero comes first, so a zero with a minus sign also reports Logarithm of zero.
    if (isZero(x))
        return kLogarithmOfZero;
    if (isNegative(x))
        return kLogarithmOfNegative;
    return refuseIfTooLarge(sizeOfLogarithm(x, precision), room);
}

const char* refuseExponential(const BigNumber& x, int precision, long long room)
{
    return refuseIfTooLarge(sizeOfExponential(x, precision), room);
}

const char* refuseHyperbolicTangent(const BigNumber& x, int precision, long long room)
{
    return refuseIfTooLarge(sizeOfHyperbolicTangent(x, precision), room);
}

const char* refusePowerOfTen(const BigNumber& x, int precision, long long room)
{
    return refuseIfTooLarge(sizeOfPowerOfTen(x, precision), room);
}

const char* refuseLogConstant(int precision, long long room)
{
    return refuseIfTooLarge(sizeOfLogConstant(precision), room);
}

const char* refuseEulerGamma(int precision, long long room)
{
    return refuseIfTooLarge(sizeOfEulerGamma(precision), room);
}

const char* refuseAverage(const BigNumber* values, int count, long long room)
{
    return refuseIfTooLarge(sizeOfAverage(values, count), room);
}

const char* refuseStandardDeviation(const BigNumber* values, int count, int precision, long long room)
{
    return refuseIfTooLarge(sizeOfStandardDeviation(values, count, precision), room);
}

const char* refuseHolding(long long digits, long long room)
{
    // Exactly room digits still fit: with room 100, 100 digits pass and 101 are refused.
    return digits <= room ? nullptr : kTooLarge;
}

const char* refuseTrigonometric(const BigNumber& x, int precision, bool degrees, bool tangent, long long room)
{
    // Only a tangent in degrees can be refused here before the size estimate, for an x that
    // isOddRightAngle accepts.
    if (tangent && degrees && isOddRightAngle(x))
        return kTooLarge;
    return refuseIfTooLarge(sizeOfTrigonometric(x, precision, degrees), room);
}

const char* refuseInverseSine(const BigNumber& x, int precision, long long room)
{
    // Only a magnitude above one is refused; 1 and -1 themselves pass.
    if (compareValues(magnitudeOf(x), g_one) > 0)
        return kOutsideUnitInterval;
    return refuseIfTooLarge(sizeOfInverseTrigonometric(x, precision, true), room);
}

const char* refuseArctangent(const BigNumber& x, int precision, long long room)
{
    return refuseIfTooLarge(sizeOfInverseTrigonometric(x, precision, false), room);
}
