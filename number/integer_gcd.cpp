// A subquadratic gcd by halving reductions: the Euclidean steps of the leading half of
// two numbers, gathered in a matrix, are the first steps of the whole numbers too, so
// a matrix found on half the digits, recursively, is applied to the whole numbers by a
// few products, and halves their length at the cost of O(M(n) log n) rather than the
// n^2 of one step at a time.
//
// Each reduction is a product of Euclidean steps, row swaps and row negations, so its
// matrix has determinant +1 or -1 and keeps the gcd whatever the leading digits made
// of it; a matrix from the leading half that is not quite that of the whole numbers
// (their tails may flip the last quotient) leaves a negative or out-of-order pair,
// which the signs and the order put right.
#include "number/integer_gcd.h"

#include <utility>

#include "fft/cancellation.h"
#include "number/exact_sum.h"
#include "number/integer_division.h"
#include "number/integer_lehmer.h"
#include "number/integer_steps.h"
#include "number/work_context.h"

namespace {

GcdReduction identity()
{
    GcdReduction r;
    r.m[0][0] = g_one;
    r.m[1][1] = g_one;
    return r;
}

BigNumber combined(const BigNumber& p, const BigNumber& a, const BigNumber& q, const BigNumber& b)
{
    return exactSum(p.times(a), q.times(b));
}

// (a, b) = N (a, b), and M = N M when M is kept.
void applyGcdReduction(const GcdReduction& n, BigNumber& a, BigNumber& b, GcdReduction* m)
{
    BigNumber newA = combined(n.m[0][0], a, n.m[0][1], b);
    b = combined(n.m[1][0], a, n.m[1][1], b);
    a = std::move(newA);
    if (!m)
        return;
    GcdReduction product;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            product.m[row][column] =
                combined(n.m[row][0], m->m[0][column], n.m[row][1], m->m[1][column]);
    *m = std::move(product);
}

void negate(BigNumber& x)
{
    if (!isZeroForm(x))
        x.negative = !x.negative;
}

// Makes a >= b >= 0 by negating and swapping rows.
void normalize(BigNumber& a, BigNumber& b, GcdReduction* m)
{
    BigNumber* values[2] = {&a, &b};
    for (int row = 0; row < 2; ++row) {
        if (!values[row]->negative)
            continue;
        negate(*values[row]);
        if (m) {
            negate(m->m[row][0]);
            negate(m->m[row][1]);
        }
    }
    if (compareMagnitudes(a, b) < 0) {
        std::swap(a, b);
        if (m) {
            std::swap(m->m[0][0], m->m[1][0]);
            std::swap(m->m[0][1], m->m[1][1]);
        }
    }
}

// The quotient of a >= b > 0 when it has few digits, from their leading digits in
// machine words (off by one unit at most, which the remainder's correction takes back),
// else by the division of whole numbers.
QuotientAndRemainder quotientStep(const BigNumber& a, const BigNumber& b)
{
    const long long shift = wholeDigits(a) - kWordDigits;
    if (shift <= 0 || wholeDigits(a) - wholeDigits(b) > kWordDigits / 2)
        return divisionOfMagnitudes(a, b);
    BigNumber q = fromWord(static_cast<long long>(toWord(shiftedDown(a, shift)) / toWord(shiftedDown(b, shift))));
    BigNumber r = correctedRemainder(a, b, q);
    return {std::move(q), std::move(r)};
}

// One Euclidean step of a >= b > 0: (a, b) = (b, a mod b).
void euclideanStep(BigNumber& a, BigNumber& b, GcdReduction* m)
{
    throwIfCancelled();
    QuotientAndRemainder step = quotientStep(a, b);
    a = std::move(b);
    b = std::move(step.remainder);
    if (!m)
        return;
    for (int column = 0; column < 2; ++column) {
        BigNumber lower = exactDifference(m->m[0][column], step.quotient.times(m->m[1][column]));
        m->m[0][column] = std::move(m->m[1][column]);
        m->m[1][column] = std::move(lower);
    }
}

bool below(const BigNumber& b, long long digits)
{
    return wholeDigits(b) <= digits;
}

// Reduces a >= b >= 0 of n digits until b < 10^ceil(n/2), keeping the matrix of the
// steps in m when it is asked for (it starts as the identity).
void halveByGcdReduction(BigNumber& a, BigNumber& b, GcdReduction* m)
{
    const long long n = wholeDigits(a);
    const long long half = (n + 1) / 2;
    if (below(b, half))
        return;
    if (n <= kWordGcdDigits) {
        reduceByWords(a, b, half, m);
        return;
    }
    {
        BigNumber leadingA = shiftedDown(a, half);
        BigNumber leadingB = shiftedDown(b, half);
        GcdReduction first = identity();
        halveByGcdReduction(leadingA, leadingB, &first);
        applyGcdReduction(first, a, b, nullptr);
        if (m)
            *m = std::move(first);  // m was the identity
        normalize(a, b, m);
    }
    if (!below(b, half))
        euclideanStep(a, b, m);
    const long long length = wholeDigits(a);
    if (!below(b, half) && length > half) {
        const long long shift = 2 * half > length ? 2 * half - length : 0;
        BigNumber leadingA = shiftedDown(a, shift);
        BigNumber leadingB = shiftedDown(b, shift);
        GcdReduction second = identity();
        halveByGcdReduction(leadingA, leadingB, &second);
        applyGcdReduction(second, a, b, m);
        normalize(a, b, m);
    }
    while (!below(b, half))
        euclideanStep(a, b, m);
}

}  // namespace

BigNumber greatestCommonDivisor(const BigNumber& x, const BigNumber& y)
{
    BigNumber a = magnitudeOf(x);
    BigNumber b = magnitudeOf(y);
    normalize(a, b, nullptr);
    const long long digits = wholeDigits(a);
    while (!isZeroForm(b)) {
        reportProgress(digits - wholeDigits(a), digits);
        if (wholeDigits(a) <= kWordGcdDigits) {
            reduceByWords(a, b, 0, nullptr);
            break;
        }
        halveByGcdReduction(a, b, nullptr);
        if (!isZeroForm(b))
            euclideanStep(a, b, nullptr);
    }
    return a;
}

BigNumber leastCommonMultiple(const BigNumber& x, const BigNumber& y)
{
    if (isZeroForm(x) || isZeroForm(y))
        return BigNumber();
    const BigNumber divisor = greatestCommonDivisor(x, y);
    return divisionOfMagnitudes(x, divisor).quotient.times(magnitudeOf(y));
}
