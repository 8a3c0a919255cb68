#pragma once

#include <cstdio>

// A signed decimal number of any length. The digits are held one per double,
// most significant first, so that products can hand them to the convolution
// engine as they stand. Value: (-1 if negative) x sum of digits[i] x 10^(exponent - i).
//
// Operations come in two forms: in place on the left operand (add, subtract,
// multiply, divide, divideByInt, multiplyByInt, power), and returning a new
// value while the operands stay as they are (plus, minus, times, square, ...).
// Every operand that an operation only reads is taken as a constant reference,
// so no caller copies a number to hand it over; the operand may be the receiver
// itself (x.multiply(x), a.add(a)). Results come back as values of their own,
// and the operations return nothing to tell of an error: the commands check
// sizes first (see result_size.h), and a cancel (WorkCancelled) or a failed
// allocation (std::bad_alloc) unwinds through them, leaving the operands as they were.
// Digits of an operand that a product takes in by one multiplyByInt pass: nine
// digits stay below 10^9, inside the multiplier range of multiplyByInt.
constexpr int kShortOperandDigits = 9;  // digits

class BigNumber {
public:
    char* text;       // the last rendering made by toText; owned
    double* digits;   // decimal digits 0..9, most significant first; owned
    int length;       // number of elements of digits that count
    int negative;     // nonzero for a negative number
    int exponent;     // power of ten of the first digit

    BigNumber();                          // zero
    explicit BigNumber(int value);
    explicit BigNumber(const char* numberText);  // text accepted by isNumberText, or the program's own
    BigNumber(const BigNumber& other);    // copies the digits, not the rendering
    BigNumber& operator=(const BigNumber& other);  // same as assign
    // Moves take the digit array instead of copying it; each number keeps its own
    // rendering buffer, stale until the next toText. The moved-from number is left
    // zero by the constructor, and holds the target's old value after an assignment.
    BigNumber(BigNumber&& other);
    BigNumber& operator=(BigNumber&& other) noexcept;
    virtual ~BigNumber();

    // A number of `length` digits that the caller then sets, not negative, with its
    // first digit at the power `exponent`: the one way the engine makes a digit array.
    static BigNumber ofLength(int length, int exponent);
    // The same around an array of `length` digits from new[], already set (a product
    // of the transform), which the number owns from then on.
    static BigNumber ofDigits(double* ownedDigits, int length, int exponent);

    void assign(BigNumber other);
    void assign(int value);
    void trim();
    void roundDigitRuns(int maxRun);
    int toInt() const;
    const char* toText();

    // Exact sums and differences.
    BigNumber plus(const BigNumber& other) const;
    BigNumber minus(const BigNumber& other) const;
    BigNumber& add(const BigNumber& other);
    BigNumber& subtract(const BigNumber& other);
    void appendZeros(int count);
    void prependZeros(int count);
    void tensComplement();

    // Exact products, trimmed. times and multiply are the one way to multiply two
    // numbers: each picks its method by the shorter operand's length, a multiplyByInt
    // pass for one of at most kShortOperandDigits digits (the Newton passes multiply
    // by 2, 0.5 or 7, powers of a short base multiply it in at every one bit), digit
    // by digit below a measured crossover, else the transform (multiplication.cpp).
    BigNumber times(const BigNumber& other) const;
    BigNumber& multiply(const BigNumber& other);
    BigNumber square() const;
    // |this| x |factor|: the magnitude, never negative, for the series and constants
    // that scale a positive value (times(BigNumber(factor)) keeps the signs).
    BigNumber& multiplyByInt(int factor);

    // Quotients, to `precision` digits (0 or more), which the command read once from
    // its setting.
    BigNumber reciprocal(int precision) const;
    BigNumber dividedBy(const BigNumber& other, int precision) const;
    BigNumber& divide(const BigNumber& other, int precision);
    BigNumber dividedByInt(int divisor) const;
    BigNumber& divideByInt(int divisor);
    void subtractFromOne();

    // Powers and factorial; a negative power is a reciprocal, to `precision` digits.
    BigNumber& power(const BigNumber& exponentValue, int precision);
    BigNumber integerPower(int n, int precision) const;
    BigNumber factorial() const;

    // Roots, to `precision` digits.
    BigNumber squareRoot(int precision) const;
    BigNumber nthRoot(int n, int precision) const;

private:
    BigNumber(double* ownedDigits, int length, int exponent);
    void exchangeDigits(BigNumber& other) noexcept;
};

// Steps of the engine on a number's digit array. A fresh array of a million digits
// costs about as much to fill the first time (the system hands out its pages one
// fault at a time) as the product that fills it, so the steps that are about to drop
// a number's array reuse it instead; the array may then hold more elements than
// `length`, which is all that counts.

// trim, without a new array: the digits move to the front of their own.
// The number's array must hold at least one element.
void trimInPlace(BigNumber& number);

// Adds one unit at index `at` (at >= -1) of a number whose digits from 0 to `at` are
// 0..9, carrying toward the first digit, then drops everything after `at` and the
// zeros the carry left behind. When every digit up to `at` was 9 the number becomes
// the single digit 1 one power of ten higher (0.99..9 -> 1).
void roundUpAt(BigNumber& number, int at);

// The number in trimmed form, and by its magnitude where `magnitude` is set, without
// a copy when it has that form already (as every number on the stack has): the
// number itself, else the form made in `store`.
const BigNumber& trimmedForm(const BigNumber& number, bool magnitude, BigNumber& store);

// Whether a trimmed number is zero: trim leaves zero as the one digit 0.
inline bool isZeroForm(const BigNumber& trimmed)
{
    return trimmed.length == 1 && trimmed.digits[0] == 0.0;
}

// Zero digits in front of the first nonzero one, which only an untrimmed number (a
// sum) holds; the number's length when no digit is nonzero.
inline int leadingZeroDigits(const BigNumber& number)
{
    int lead = 0;
    while (lead < number.length && number.digits[lead] == 0.0)
        ++lead;
    return lead;
}

// Power of ten of a number's last digit.
inline long long lastPower(const BigNumber& number)
{
    return static_cast<long long>(number.exponent) - number.length + 1;
}

// The integer that the digits spell, leading zeros and all, for a number of at most
// kShortOperandDigits digits: the number is that integer times 10^lastPower.
inline int digitsAsInt(const BigNumber& number)
{
    int value = 0;
    for (int i = 0; i < number.length; ++i) {
        value = value * 10 + static_cast<int>(number.digits[i]);
    }
    return value;
}

// The digit of a number at the power of ten `power`; 0 beyond its digits.
inline double digitAtPower(const BigNumber& number, long long power)
{
    const long long index = number.exponent - power;
    return index >= 0 && index < number.length ? number.digits[index] : 0.0;
}

// Power of ten of a number's first nonzero digit, whatever its form; 0 for zero.
inline long long leadingPower(const BigNumber& number)
{
    const int lead = leadingZeroDigits(number);
    return lead == number.length ? 0 : static_cast<long long>(number.exponent) - lead;
}

// x cut (toward zero) to its first `digits` significant digits (digits >= 1),
// trimmed: |x - result| < 10^(1 - digits) |x|. Leading zero digits are not
// counted. The first form copies only the digits kept; the second cuts x's
// own array.
BigNumber cutToDigits(const BigNumber& x, int digits);
BigNumber cutToDigits(BigNumber&& x, int digits);

bool isNumberText(const char* text);

// Every digit of the number, whatever the display settings, as text that "Enter"
// reads back to the same value: the plain form, unless the zeros a positive exponent
// implies would make it longer than the most digits a number may have (kMaxDigits);
// then the scientific form with every digit. Typed text has no negative exponent, so
// a number below 1 always comes out plain. The buffer is the caller's (delete[]).
char* renderWhole(const BigNumber& number);

// The number's text written to `file` in blocks rather than made whole, so that a number
// of 50 000 000 digits needs no text of its own: with `displayDigits` below 1 and
// `scientific` off, the text of renderWhole; otherwise the text toText makes with those
// settings, a display below 1 then showing every digit. False when the writing failed.
bool writeText(std::FILE* file, const BigNumber& number, int displayDigits, bool scientific);

// (a + 1) x (a + 2) x ... x b, for 0 <= a < b.
BigNumber rangeProduct(int a, int b);

// Statistics of the Data window's values.
BigNumber sum(const BigNumber* values, int count);
BigNumber average(const BigNumber* values, int count);
BigNumber standardDeviation(const BigNumber* values, int count, int precision);

// Built at start-up before g_fft, in that order (engine_globals.h).
extern const BigNumber g_zero;
extern const BigNumber g_one;
