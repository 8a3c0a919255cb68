#include "generators/arctangent.h"

#include <cmath>

// The power 1/x^k is carried on its own and divided by x^2 each pass; each
// term is a fresh quotient of it by the odd k. The loop ends on the first pass
// whose power has become zero (that pass adds or subtracts a zero term).
FixedPoint arctanInverse(int x)
{
    const int xSquared = x * x;
    FixedPoint power(1);
    power.divideByInt(x);
    FixedPoint sum = power;
    bool adding = false;
    for (int k = 3; !power.isZero(); k += 2) {
        power.divideByInt(xSquared);
        if (adding) {
            sum.add(power.dividedByInt(k));
        } else {
            sum.subtract(power.dividedByInt(k));
        }
        adding = !adding;
    }
    return sum;
}

// In units u of the last limb (M = 1/u = 10000^(g_limbCount - 1)), the power
// after j passes is floor(M / x^(2j+1)) exactly, since truncating twice by
// integers truncates once by their product; so each term is the true term
// truncated, off by less than 1. The loop stops at the first j = J with
// x^(2J+1) > M; the series' tail from there is below 1 as well. Hence the
// error is below J + 1, and J <= (4 (g_limbCount - 1) / log10 x) / 2 + 1.
long long arctanErrorBound(int x)
{
    double fractionDigits = 4.0 * (g_limbCount - 1);
    long long lastPass = static_cast<long long>(fractionDigits / std::log10(x) / 2) + 1;
    return lastPass + 2;  // + 1 for the tail, + 1 for the rounding of the logarithm
}
