#pragma once

#include <algorithm>

#include "number/big_number.h"
#include "number/work_context.h"

// The precision schedule of the Newton iterations for 1/a and x^(-1/k), in
// one place so that the reciprocal and the roots cannot drift apart.
//
// For a trimmed, nonzero operand a of n digits and exponent e, and a
// precision g (the command's, unless a caller needs more), the target
// is P = g + n + |e| + 1 digits (P >= 2).
// Every pass forms the residual r = 1 - a*X^k of its estimate X (k = 1 for
// the reciprocal, the order for the roots), and the iteration stops as soon as
//     |r| < 10^-P   (then the estimate is rounded half up to P - 1 digits)
//  or r = 0         (the estimate is exact and is kept whole).
// Otherwise the estimate keeps its first P + 10 digits and the residual its
// digits down to 10^-(P+9), both cut without rounding, so that no product of
// a pass grows much beyond 2P digits, and the next estimate is formed.
//
// The estimate of a pass spans up to about 2P digits, while the residual
// counts only down to 10^-(P+9). So r is first worked out from X^k with X
// and every step of the power cut to W = P + 10 + G digits (cutPower). The
// exact r then lies in [r' - 10^(13-W), r'] (see residualOf), an interval
// G - 12 places below the last digit kept. When the digits of r' in between
// show that every r in it is nonzero, of one sign and cut to the same digits
// (settles), each r there, the exact one included, stops the iteration or
// not alike and passes on the same residual, and r' serves in its place.
// Otherwise r is worked out again from the whole estimate: for digits at
// random about once in 10^(G-13) residuals, and at the last pass of an
// estimate exact far beyond its cut (1/7), whose residual may lie anywhere
// down to 0. Every result is digit for digit the one the whole estimates give.
class NewtonSchedule {
public:
    // Digits the estimate and the residual keep beyond the target, so that
    // the cuts cost the next pass nothing it needs.
    static constexpr long long kGuardDigits = 10;  // digits

    // G: digits beyond the estimate's cut that the power of a residual keeps.
    static constexpr long long kResidualGuardDigits = 30;  // digits
    // Passes beyond this many weigh as much as the last, for the progress bar: 2^40
    // times the start's digits is past any precision.
    static constexpr int kMostWeighedPasses = 40;

    NewtonSchedule(const BigNumber& trimmedOperand, long long precision,
                   long long residualGuardDigits = kResidualGuardDigits);

    // P for an operand of `digits` digits and exponent of magnitude
    // `exponentMagnitude`, at a precision g.
    static long long targetFor(long long digits, long long exponentMagnitude, long long precision)
    {
        return precision + digits + exponentMagnitude + 1;
    }

    long long targetDigits() const { return target; }

    // Rounds half up to P - 1 significant digits: the digit at index P - 1
    // decides, and a carry runs toward the first digit (9.99..9 becomes 10).
    // An estimate without a digit at index P - 1 is already short enough and
    // stays as it is.
    void roundToTarget(BigNumber& estimate) const;
    // About how many residuals refine forms: the digits double each pass from the
    // start's ten. For the progress bar only.
    int expectedResiduals() const;

    // What refine did: the residuals formed, the stopping one included, and
    // how many of them were worked out again from the whole estimate.
    struct Passes {
        int residuals;
        int recomputed;
    };

    // Refines `estimate` in place until a residual of 1 - operand*estimate^order
    // stops the iteration, then rounds and trims it as above; operand is the
    // one the schedule was made for. nextEstimate(estimate, residual) returns
    // the next estimate from the cut ones.
    template <typename NextEstimate>
    Passes refine(BigNumber& estimate, const BigNumber& operand, unsigned int order,
                  NextEstimate nextEstimate) const
    {
        Passes passes{0, 0};
        // The passes double their digits, and about so their work: pass r weighs 2^r.
        const int expected = std::min(expectedResiduals(), kMostWeighedPasses);
        for (;;) {
            throwIfCancelled();
            const long long passWork = 1LL << std::min(passes.residuals, expected);
            reportProgress(passWork - 1, (1LL << expected) - 1, 2 * passWork - 1);
            ++passes.residuals;
            BigNumber residual = residualOf(estimate, operand, order, passes);
            if (isBelowTarget(residual)) {
                roundToTarget(estimate);
                estimate.trim();
                return passes;
            }
            if (isExactZero(residual)) {
                estimate.trim();
                return passes;
            }
            cutEstimate(estimate);
            cutResidual(residual);
            estimate.assign(nextEstimate(estimate, residual));
        }
    }

private:
    long long target;        // P, in 64 bits: n + |e| can come near the int range
    long long residualGuard; // G

    BigNumber residualOf(const BigNumber& estimate, const BigNumber& operand, unsigned int order,
                         Passes& passes) const;
    bool settles(const BigNumber& residual, long long workingDigits) const;
    bool isBelowTarget(const BigNumber& residual) const;
    static bool isExactZero(const BigNumber& residual);
    void cutEstimate(BigNumber& estimate) const;
    void cutResidual(BigNumber& residual) const;
};

// The iterations built on the schedule, with the number of residuals each
// formed and how many of them were worked out again. reciprocal(),
// squareRoot() and nthRoot() return only the value; the counts and the
// residual guard G are there for the tests.
struct NewtonResult {
    BigNumber value;
    int residuals;
    int recomputedResiduals;
};

NewtonResult reciprocalIteration(const BigNumber& a, long long precision,
                                 long long residualGuardDigits = NewtonSchedule::kResidualGuardDigits);
NewtonResult rootIteration(const BigNumber& x, int order, long long precision,  // order 2 = squareRoot
                           long long residualGuardDigits = NewtonSchedule::kResidualGuardDigits);

// The precision at which an n-th root makes its step factor 1/k, for an
// iteration of target P at the precision g (newton_step.cpp).
long long stepFactorPrecision(long long targetDigits, long long precision);
