#include "number/big_number.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Decimal places of the largest 32-bit magnitude, 2147483648.
constexpr int kIntDigits = 10;  // digits

// toInt converts magnitudes below this bound; larger ones give 0.
constexpr int kIntDigitLimit = 9;  // power of ten

// A fresh rendering buffer: one byte holding the empty text.
char* newEmptyText()
{
    char* text = new char[1];
    text[0] = '\0';
    return text;
}

}  // namespace

BigNumber::BigNumber() : BigNumber(new double[1], 1, 0)
{
    digits[0] = 0.0;
}

BigNumber::BigNumber(int value) : BigNumber()
{
    assign(value);
}

// Should the rendering buffer's allocation fail, the digits go with the exception:
// a number that runs out of memory while it is made leaves nothing allocated.
BigNumber::BigNumber(double* ownedDigits, int digitCount, int firstPower)
    : text(nullptr), digits(ownedDigits), length(digitCount), negative(0), exponent(firstPower)
{
    std::unique_ptr<double[]> owner(ownedDigits);
    text = newEmptyText();
    owner.release();
}

BigNumber BigNumber::ofDigits(double* ownedDigits, int length, int exponent)
{
    return BigNumber(ownedDigits, length, exponent);
}

BigNumber BigNumber::ofLength(int length, int exponent)
{
    return BigNumber(new double[length], length, exponent);
}

BigNumber::BigNumber(const BigNumber& other) : BigNumber(new double[other.length], other.length, other.exponent)
{
    std::memcpy(digits, other.digits, sizeof(double) * other.length);
    negative = other.negative;
}

BigNumber::BigNumber(BigNumber&& other) : BigNumber()
{
    exchangeDigits(other);
}

BigNumber& BigNumber::operator=(BigNumber&& other) noexcept
{
    exchangeDigits(other);
    return *this;
}

void BigNumber::exchangeDigits(BigNumber& other) noexcept
{
    std::swap(digits, other.digits);
    std::swap(length, other.length);
    std::swap(negative, other.negative);
    std::swap(exponent, other.exponent);
}

BigNumber& BigNumber::operator=(const BigNumber& other)
{
    assign(other);
    return *this;
}

BigNumber::~BigNumber()
{
    delete[] digits;
    delete[] text;
}

// The operand is already this number's own copy, so its digit array is taken
// over instead of copied once more; our old array leaves with the operand.
// The rendering buffer stays ours and is stale until the next toText.
void BigNumber::assign(BigNumber other)
{
    exchangeDigits(other);
}

// Defined for every 32-bit int, the most negative one included: the
// magnitude is taken in 64 bits and has at most ten digits.
void BigNumber::assign(int value)
{
    long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    BigNumber number = ofLength(kIntDigits, kIntDigits - 1);
    for (int i = kIntDigits - 1; i >= 0; --i) {
        number.digits[i] = static_cast<double>(magnitude % 10);
        magnitude /= 10;
    }
    number.negative = value < 0 ? 1 : 0;
    number.trim();
    exchangeDigits(number);
}

namespace {

// The digits from the first nonzero to the last nonzero one: [lead, end);
// lead == length when there is none.
struct NonzeroDigits {
    int lead;
    int end;
};

NonzeroDigits nonzeroDigits(const BigNumber& number)
{
    const int lead = leadingZeroDigits(number);
    int end = number.length;
    while (end > lead && number.digits[end - 1] == 0.0) {
        --end;
    }
    return {lead, end};
}

void setZeroForm(BigNumber& number)
{
    number.digits[0] = 0.0;
    number.length = 1;
    number.exponent = 0;
    number.negative = 0;
}

}  // namespace

// Leaves the trimmed form: first and last digit nonzero, in an array of
// exactly length elements, or the one zero form (digit 0, exponent 0, not
// negative). Accepts any array, an empty one included.
void BigNumber::trim()
{
    const NonzeroDigits kept = nonzeroDigits(*this);
    const bool zero = kept.lead == length;
    BigNumber trimmed = ofLength(zero ? 1 : kept.end - kept.lead, exponent - kept.lead);
    if (zero) {
        setZeroForm(trimmed);
    } else {
        std::memcpy(trimmed.digits, digits + kept.lead, sizeof(double) * (kept.end - kept.lead));
        trimmed.negative = negative;
    }
    exchangeDigits(trimmed);
}

void trimInPlace(BigNumber& number)
{
    const NonzeroDigits kept = nonzeroDigits(number);
    if (kept.lead == number.length) {
        setZeroForm(number);
        return;
    }
    std::memmove(number.digits, number.digits + kept.lead, sizeof(double) * (kept.end - kept.lead));
    number.length = kept.end - kept.lead;
    number.exponent -= kept.lead;
}

const BigNumber& trimmedForm(const BigNumber& number, bool magnitude, BigNumber& store)
{
    const bool zero = number.length == 1 && number.digits[0] == 0.0 && number.exponent == 0 && number.negative == 0;
    const bool trimmed = zero || (number.digits[0] != 0.0 && number.digits[number.length - 1] != 0.0);
    if (trimmed && !(magnitude && number.negative)) {
        return number;
    }
    store = number;
    store.trim();
    if (magnitude) {
        store.negative = 0;
    }
    return store;
}

namespace {

// Leading zero digits a cut drops: all but the last of a zero.
int droppedZeros(const BigNumber& x)
{
    return std::min(leadingZeroDigits(x), x.length - 1);
}

}  // namespace

BigNumber cutToDigits(const BigNumber& x, int digits)
{
    const int lead = droppedZeros(x);
    const int kept = std::min(x.length - lead, digits);
    BigNumber cut = BigNumber::ofLength(kept, x.exponent - lead);
    std::memcpy(cut.digits, x.digits + lead, sizeof(double) * kept);
    cut.negative = x.negative;
    trimInPlace(cut);
    return cut;
}

BigNumber cutToDigits(BigNumber&& x, int digits)
{
    BigNumber cut = std::move(x);
    const int lead = droppedZeros(cut);
    cut.length = lead + std::min(cut.length - lead, digits);
    trimInPlace(cut);
    return cut;
}

// Truncates toward zero: only the digits before the point count, so 2.7
// gives 2 and -2.7 gives -2. Magnitudes below 1 give 0, and so do those of
// 10^9 or more, which do not all fit a 32-bit int.
int BigNumber::toInt() const
{
    if (exponent < 0 || exponent >= kIntDigitLimit) {
        return 0;
    }
    int result = 0;
    for (int i = 0; i <= exponent; ++i) {
        int digit = i < length ? static_cast<int>(digits[i]) : 0;
        result = result * 10 + digit;
    }
    return negative ? -result : result;
}
