#include "long_numbers.h"

namespace {

// More leading digits than any check reads (a mantissa takes 15).
constexpr long long kWrittenLeadingDigits = 32;  // digits

}  // namespace

BigNumber longNumber(int lead, long long length, long long exponent, bool negative)
{
    // Left unwritten but for the ends: no page of a long array is touched.
    BigNumber number = BigNumber::ofLength(static_cast<int>(length), static_cast<int>(exponent));
    for (long long i = 0; i < length && i < kWrittenLeadingDigits; ++i)
        number.digits[i] = 0;
    number.digits[length - 1] = 1;
    number.digits[0] = lead;
    number.negative = negative ? 1 : 0;
    return number;
}

BigNumber singleDigit(int digit, long long exponent)
{
    return longNumber(digit, 1, exponent);
}

long long largestAccepted(long long low, long long high, const std::function<bool(long long)>& accepted)
{
    while (low < high) {
        const long long middle = low + (high - low + 1) / 2;
        if (accepted(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

