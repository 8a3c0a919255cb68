#include "generators/binary_splitting.h"

#include <utility>

#include "fft/cancellation.h"
#include "generators/leaf_integer.h"
#include "number/exact_sum.h"

namespace {

// A signed running sum kept as a magnitude and a sign.
struct SignedLeaf {
    LeafInteger magnitude{0};
    bool negative = false;

    void add(const LeafInteger& term, bool termNegative)
    {
        if (magnitude.isZero() || termNegative == negative) {
            magnitude.add(term);
            negative = termNegative;
        } else if (term.isLessThan(magnitude)) {
            magnitude.subtract(term);
        } else {
            LeafInteger difference = term;
            magnitude = difference.subtract(magnitude);
            negative = termNegative;
        }
    }
};

// P, Q and T of a short range, one term at a time (Horner's rule over the
// range): after term k, T = T q(k) + P a(k) with P already times p(k).
SplitSums leafSums(const SplitSeries& series, int first, int end)
{
    LeafInteger p(1);
    LeafInteger q(1);
    LeafInteger term(0);  // P a(k); kept across terms so that its limbs are reused
    SignedLeaf t;
    bool pNegative = false;
    throwIfCancelled();
    for (int k = first; k < end; ++k) {
        const TermFactors factors = series.term(k);
        if (series.hasNumerators) {
            p.multiplyBy(factors.p);
            if (factors.pSecond != 1)
                p.multiplyBy(factors.pSecond);
            pNegative = pNegative != factors.pNegative;
        }
        for (std::uint64_t factor : {factors.qHigh, factors.qLow}) {
            if (factor != 1) {
                q.multiplyBy(factor);
                t.magnitude.multiplyBy(factor);
            }
        }
        term = p;
        t.add(term.multiplyBy(factors.a), pNegative);
    }
    return SplitSums{p.toBigNumber(pNegative), q.toBigNumber(false), t.magnitude.toBigNumber(t.negative)};
}

// a x b, with b's digits freed as soon as the product is made: at a million places
// a fresh array costs about as much in first-touch page faults as the product
// that fills it, and a freed one is the next array's memory.
BigNumber timesReleasing(const BigNumber& a, BigNumber&& b)
{
    BigNumber product = a.times(b);
    const BigNumber released(std::move(b));
    return product;
}

// P (when wanted), Q and T of [first, end). The right half of a range whose
// P nobody wants needs none either: P1 of the left half is the only P a join reads.
SplitSums rangeSums(const SplitSeries& series, int first, int end, bool wantP)
{
    if (end - first <= series.leafTerms) {
        return leafSums(series, first, end);
    }
    const int middle = first + (end - first) / 2;
    SplitSums left = rangeSums(series, first, middle, true);
    SplitSums right = rangeSums(series, middle, end, wantP);
    // Each operand goes on its last use, so that its array is the next one's memory.
    const bool formP = series.hasNumerators && wantP;
    const BigNumber leftTerms = timesReleasing(right.q, std::move(left.t));  // T1 Q2
    const BigNumber rightTerms = !series.hasNumerators ? std::move(right.t)   // P1 T2
                                 : formP               ? right.t.times(left.p)
                                                       : timesReleasing(right.t, std::move(left.p));
    BigNumber q = timesReleasing(left.q, std::move(right.q));
    BigNumber p = formP ? timesReleasing(right.p, std::move(left.p)) : BigNumber(1);
    return SplitSums{std::move(p), std::move(q), exactSum(leftTerms, rightTerms)};
}

}  // namespace

SplitSums splitSums(const SplitSeries& series, int termCount)
{
    return rangeSums(series, 0, termCount, false);
}
