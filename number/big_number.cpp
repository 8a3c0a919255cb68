#include "number/big_number.h"

#include <cstring>
#include <memory>

#include "number/reused_storage.h"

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

double* copyDigits(const double* source, int count)
{
    double* copy = new double[count];
    std::memcpy(copy, source, sizeof(double) * count);
    return copy;
}

}  // namespace

BigNumber::BigNumber()
    : text(newEmptyText()), digits(new double[1]), length(1), negative(0), exponent(0)
{
    digits[0] = 0.0;
}

BigNumber::BigNumber(int value)
    : text(newEmptyText()), digits(nullptr), length(0), negative(0), exponent(0)
{
    assign(value);
}

// The long copy comes first: should it fail, nothing is left allocated.
BigNumber::BigNumber(const BigNumber& other)
    : text(nullptr), digits(nullptr), length(other.length), negative(other.negative), exponent(other.exponent)
{
    std::unique_ptr<double[]> copy(copyDigits(other.digits, other.length));
    text = newEmptyText();
    digits = copy.release();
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
    double* oldDigits = digits;
    digits = other.digits;
    other.digits = oldDigits;
    length = other.length;
    negative = other.negative;
    exponent = other.exponent;
}

// Defined for every 32-bit int, the most negative one included: the
// magnitude is taken in 64 bits and has at most ten digits.
void BigNumber::assign(int value)
{
    long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    double* fresh = new double[kIntDigits];
    delete[] digits;
    digits = fresh;
    for (int i = kIntDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<double>(magnitude % 10);
        magnitude /= 10;
    }
    length = kIntDigits;
    negative = value < 0 ? 1 : 0;
    exponent = kIntDigits - 1;
    trim();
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
    int lead = 0;
    while (lead < number.length && number.digits[lead] == 0.0) {
        ++lead;
    }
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
    double* fresh = zero ? new double[1] : copyDigits(digits + kept.lead, kept.end - kept.lead);
    delete[] digits;
    digits = fresh;
    if (zero) {
        setZeroForm(*this);
        return;
    }
    length = kept.end - kept.lead;
    exponent -= kept.lead;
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
