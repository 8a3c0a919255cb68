#include "generators/fixed_point.h"

#include <algorithm>

int g_limbCount = 1024;

namespace {

// Index of the first nonzero limb; g_limbCount when every limb is zero. The
// series' terms shrink, so their leading zero limbs grow, and the operations
// below skip them.
int firstNonzeroLimb(const int* limbs)
{
    const int* first = std::find_if(limbs, limbs + g_limbCount, [](int limb) { return limb != 0; });
    return static_cast<int>(first - limbs);
}

// target = source x k, limb by limb from the last. source and target may be
// the same array. Limbs up to 9999 times any int stay far below 2^63.
void multiplyLimbs(const int* source, int* target, int k)
{
    long long carry = 0;
    for (int i = g_limbCount - 1; i >= 0; --i) {
        long long value = static_cast<long long>(source[i]) * k + carry;
        carry = value < kLimbBase ? 0 : value / kLimbBase;
        target[i] = static_cast<int>(value - carry * kLimbBase);
    }
}

// target = source / k, truncated, by long division from the top. The limbs
// above the first nonzero one are zero in the quotient too, so the division
// starts there; source and target may be the same array. The remainder stays
// below k, so remainder x 10000 + limb stays far below 2^63 for any int k.
void divideLimbs(const int* source, int* target, int k)
{
    int start = firstNonzeroLimb(source);
    std::fill(target, target + start, 0);
    long long remainder = 0;
    for (int i = start; i < g_limbCount; ++i) {
        long long value = remainder * kLimbBase + source[i];
        long long quotient = value / k;
        target[i] = static_cast<int>(quotient);
        remainder = value - quotient * k;
    }
}

}  // namespace

FixedPoint::FixedPoint() : limbs(new int[g_limbCount]) {}

FixedPoint::FixedPoint(int integerPart) : limbs(new int[g_limbCount]())
{
    limbs[0] = integerPart;
}

FixedPoint::FixedPoint(const FixedPoint& other) : limbs(new int[g_limbCount])
{
    std::copy(other.limbs, other.limbs + g_limbCount, limbs);
}

FixedPoint& FixedPoint::operator=(FixedPoint other)
{
    std::copy(other.limbs, other.limbs + g_limbCount, limbs);
    return *this;
}

FixedPoint::~FixedPoint()
{
    delete[] limbs;
}

FixedPoint& FixedPoint::multiplyByInt(int k)
{
    multiplyLimbs(limbs, limbs, k);
    return *this;
}

FixedPoint FixedPoint::multipliedByInt(int k) const
{
    FixedPoint product;
    multiplyLimbs(limbs, product.limbs, k);
    return product;
}

FixedPoint& FixedPoint::divideByInt(int k)
{
    divideLimbs(limbs, limbs, k);
    return *this;
}

FixedPoint FixedPoint::dividedByInt(int k) const
{
    FixedPoint quotient;
    divideLimbs(limbs, quotient.limbs, k);
    return quotient;
}

// Above the operand's first nonzero limb only the carry is left to add.
FixedPoint& FixedPoint::add(FixedPoint other)
{
    int start = firstNonzeroLimb(other.limbs);
    int carry = 0;
    for (int i = g_limbCount - 1; i >= 0 && (i >= start || carry != 0); --i) {
        limbs[i] += other.limbs[i] + carry;
        carry = limbs[i] >= kLimbBase ? 1 : 0;
        limbs[i] -= carry * kLimbBase;
    }
    return *this;
}

// Above the operand's first nonzero limb only the borrow is left to take.
FixedPoint& FixedPoint::subtract(FixedPoint other)
{
    int start = firstNonzeroLimb(other.limbs);
    int borrow = 0;
    for (int i = g_limbCount - 1; i > 0 && (i >= start || borrow != 0); --i) {
        limbs[i] -= other.limbs[i] + borrow;
        borrow = limbs[i] < 0 ? 1 : 0;
        limbs[i] += borrow * kLimbBase;
    }
    limbs[0] -= other.limbs[0] + borrow;  // no borrow beyond limb 0: it goes negative
    return *this;
}

bool FixedPoint::isZero() const
{
    return firstNonzeroLimb(limbs) == g_limbCount;
}
