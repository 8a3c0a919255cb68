#include "generators/binary_splitting.h"

#include <cmath>
#include <utility>

#include "fft/cancellation.h"
#include "generators/leaf_integer.h"
#include "number/exact_sum.h"
#include "number/work_context.h"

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
            for (std::uint64_t factor : {factors.pHigh, factors.pLow}) {
                if (factor != 1) {
                    p.multiplyBy(factor);
                }
            }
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

// The tree's steps for the progress bar: each leaf and each join, weighed by its
// terms as a product of their length is, n log n (the numbers of a range grow
// about evenly with its terms), done in the order the tree makes them.
class SplitProgress {
public:
    SplitProgress(int termCount, int termsALeaf) : leafTerms(termsALeaf), total(treeWork(termCount)) {}

    void starting(int terms) const { reportProgress(done, total, done + stepWork(terms)); }
    void finished(int terms) { done += stepWork(terms); }

private:
    static long long stepWork(int terms)
    {
        const double length = terms;
        return static_cast<long long>(length * std::log2(2 * length));
    }
    long long treeWork(int terms) const
    {
        if (terms <= leafTerms) {
            return stepWork(terms);
        }
        return stepWork(terms) + treeWork(terms / 2) + treeWork(terms - terms / 2);
    }

    const int leafTerms;
    const long long total;
    long long done = 0;
};

// P (when wanted), Q and T of [first, end). The right half of a range whose
// P nobody wants needs none either: P1 of the left half is the only P a join reads.
SplitSums rangeSums(const SplitSeries& series, int first, int end, bool wantP, SplitProgress& progress)
{
    if (end - first <= series.leafTerms) {
        progress.starting(end - first);
        SplitSums leaf = leafSums(series, first, end);
        progress.finished(end - first);
        return leaf;
    }
    const int middle = first + (end - first) / 2;
    SplitSums left = rangeSums(series, first, middle, true, progress);
    SplitSums right = rangeSums(series, middle, end, wantP, progress);
    progress.starting(end - first);
    // Each operand goes on its last use, so that its array is the next one's memory.
    const bool formP = series.hasNumerators && wantP;
    const BigNumber leftTerms = timesReleasing(right.q, std::move(left.t));  // T1 Q2
    const BigNumber rightTerms = !series.hasNumerators ? std::move(right.t)   // P1 T2
                                 : formP               ? right.t.times(left.p)
                                                       : timesReleasing(right.t, std::move(left.p));
    BigNumber q = timesReleasing(left.q, std::move(right.q));
    BigNumber p = formP ? timesReleasing(right.p, std::move(left.p)) : BigNumber(1);
    SplitSums joined{std::move(p), std::move(q), exactSum(leftTerms, rightTerms)};
    progress.finished(end - first);
    return joined;
}

}  // namespace

SplitSums splitSums(const SplitSeries& series, int termCount)
{
    SplitProgress progress(termCount, series.leafTerms);
    return rangeSums(series, 0, termCount, false, progress);
}
