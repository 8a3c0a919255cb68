#pragma once

// Brings integer sums, least significant first, into digits of base kBase
// (0 <= digit < kBase) without changing their value; `sum(m)` is a reference
// to sum m, m < count. Every sum must stay below 2^53 in magnitude, so the
// doubles are exact. What is carried out of the last sum is dropped: it is 0
// whenever the value fits in `count` digits.
template <long long kBase, typename SumAt>
void carryInBase(SumAt sum, int count)
{
    long long carry = 0;
    for (int m = 0; m < count; ++m) {
        double& digit = sum(m);
        const long long total = static_cast<long long>(digit) + carry;
        carry = total / kBase;
        long long rest = total - carry * kBase;
        if (rest < 0) {
            rest += kBase;
            --carry;
        }
        digit = static_cast<double>(rest);
    }
}

// Decimal digits of an integer's magnitude: 1 for 0. Counted without negating, so
// the most negative value is counted too.
constexpr int decimalDigits(long long value)
{
    int digits = 1;
    for (long long rest = value; rest >= 10 || rest <= -10; rest /= 10) {
        ++digits;
    }
    return digits;
}
