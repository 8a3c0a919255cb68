#pragma once

#include "number/big_number.h"

// The Newton step of the inverse-root iteration, y + y*(c*r) with the
// factor c ~ 1/k, formed as the one product y*(1 + c*r) (onePlus).
//
// For the square root c = 0.5, and for orders whose 1/k has at most nine
// digits c is short, and c*r one linear pass. For the other orders c is 1/k
// to stepFactorPrecision(P, g) digits, c = N/10^m, and since c lies within a
// few units of its last digit from 1/k, c*k = 1 + excess with excess = d/10^m
// for a small integer d. Then
//     c*r = (r + r*excess) / k
// exactly, for any c: linear passes for the short excess, the sum and an
// exact division by k, instead of a transform of c's length.
class NewtonStep {
public:
    // For the order k >= 2 of an iteration of target P at the precision g.
    NewtonStep(int k, bool isSquareRoot, long long targetDigits, long long precision);

    // y + y*(c*r), exact, from the cut estimate y and the cut residual r.
    BigNumber next(const BigNumber& y, const BigNumber& r) const;

    const BigNumber& factor() const { return c; }

private:
    int order;            // k
    BigNumber c;          // the factor ~ 1/k
    BigNumber excess;     // c*k - 1
    bool dividesByOrder;  // whether c*r divides by k instead of multiplying by c

    BigNumber factorTimes(const BigNumber& r) const;
};
