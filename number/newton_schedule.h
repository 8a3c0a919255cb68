#pragma once

#include "number/big_number.h"

// The precision schedule of the Newton iterations for 1/a and x^(-1/k), in
// one place so that the reciprocal and the roots cannot drift apart.
//
// For a trimmed, nonzero operand of n digits and exponent e, and a precision
// g (effectivePrecision() unless a caller needs more), the target is
// P = g + n + |e| + 1 digits (P >= 2).
// Every pass forms a residual r (1 - a*X, or 1 - x*y^k), and the iteration
// stops as soon as
//     |r| < 10^-P   (then the estimate is rounded half up to P - 1 digits)
//  or r = 0         (the estimate is exact and is kept whole).
// Otherwise the estimate keeps its first P + 10 digits and the residual its
// digits down to 10^-(P+9), both cut without rounding, so that no product of
// a pass grows much beyond 2P digits, and the next estimate is formed.
class NewtonSchedule {
public:
    // Digits the estimate and the residual keep beyond the target, so that
    // the cuts cost the next pass nothing it needs.
    static constexpr long long kGuardDigits = 10;  // digits

    NewtonSchedule(const BigNumber& trimmedOperand, long long precision);

    // P for an operand of `digits` digits and exponent of magnitude
    // `exponentMagnitude`, at a precision g.
    static long long targetFor(long long digits, long long exponentMagnitude, long long precision)
    {
        return precision + digits + exponentMagnitude + 1;
    }

    long long targetDigits() const { return target; }

    // Refines `estimate` in place until a residual stops the iteration, then
    // rounds and trims it as above. residualOf(estimate) returns the residual
    // of an estimate; nextEstimate(estimate, residual) returns the next one.
    // Returns the number of residuals formed, the stopping one included.
    template <typename ResidualOf, typename NextEstimate>
    int refine(BigNumber& estimate, ResidualOf residualOf, NextEstimate nextEstimate) const
    {
        for (int residuals = 1;; ++residuals) {
            BigNumber residual = residualOf(estimate);
            if (isBelowTarget(residual)) {
                roundToTarget(estimate);
                estimate.trim();
                return residuals;
            }
            if (isExactZero(residual)) {
                estimate.trim();
                return residuals;
            }
            cutEstimate(estimate);
            cutResidual(residual);
            estimate = nextEstimate(estimate, residual);
        }
    }

private:
    long long target;  // P, in 64 bits: n + |e| can come near the int range

    bool isBelowTarget(const BigNumber& residual) const;
    static bool isExactZero(const BigNumber& residual);
    void cutEstimate(BigNumber& estimate) const;
    void cutResidual(BigNumber& residual) const;
    void roundToTarget(BigNumber& estimate) const;
};

// The iterations built on the schedule, with the number of residuals each
// formed. reciprocal(), squareRoot() and nthRoot() return only the value;
// the counts are there for the tests.
struct NewtonResult {
    BigNumber value;
    int residuals;
};

NewtonResult reciprocalIteration(const BigNumber& a, long long precision);  // reciprocal.cpp
NewtonResult rootIteration(const BigNumber& x, int order);                 // roots.cpp; 2 = squareRoot

// The precision at which an n-th root makes its step factor 1/k, for an
// iteration of target P (roots.cpp).
long long stepFactorPrecision(long long targetDigits);
