#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "generators/binary_splitting.h"
#include "generators/pi_chudnovsky.h"
#include "number/result_size.h"
#include "reference.h"

namespace {

// A series with signed numerators of mixed signs, p(k) and q(k) of two factors
// (one of each up to 10^18 - 1) and a(k) growing: every kind of join is exercised.
TermFactors mixedTerm(int k)
{
    if (k == 0) {
        return {1, 1, false, 1, 1, 3};
    }
    const std::uint64_t n = static_cast<std::uint64_t>(k);
    const std::uint64_t wide = k % 4 == 0 ? 999999999999999999ULL : 1000000007ULL * n;
    const std::uint64_t widePart = k % 5 == 0 ? 999999999999999989ULL : 1;
    return {2 * n + 1, widePart, k % 3 != 0, n + 5, wide, 7 * n * n + 3};
}

// Terms that grow and alternate, so that a leaf's running sum changes sign.
TermFactors growingTerm(int k)
{
    const std::uint64_t n = static_cast<std::uint64_t>(k);
    return {k == 0 ? 1u : 1000000000 + n, 1, k % 2 == 1, k % 5 == 0 ? 1u : 3u, 1, n + 1};
}

// The shape of e's series: no numerators, q(k) = k, a(k) = 1.
TermFactors factorialTerm(int k)
{
    return {1, 1, false, k == 0 ? 1u : static_cast<std::uint64_t>(k), 1, 1};
}

void setUnsigned(mpz_t out, std::uint64_t value)
{
    mpz_set_ui(out, static_cast<unsigned long>(value >> 32));
    mpz_mul_2exp(out, out, 32);
    mpz_add_ui(out, out, static_cast<unsigned long>(value & 0xFFFFFFFFu));
}

// Q of the first n terms and their sum, term by term in exact rationals.
void exactSums(const SplitSeries& series, int n, mpz_t q, mpq_t sum)
{
    Rational ratio, term, factor;
    mpq_set_ui(ratio.value, 1, 1);
    mpq_set_ui(sum, 0, 1);
    mpz_set_ui(q, 1);
    for (int k = 0; k < n; ++k) {
        const TermFactors f = series.term(k);
        Integer part;
        setUnsigned(part.value, f.qHigh);
        mpz_mul(q, q, part.value);
        mpz_set(mpq_denref(factor.value), part.value);
        setUnsigned(part.value, f.qLow);
        mpz_mul(q, q, part.value);
        mpz_mul(mpq_denref(factor.value), mpq_denref(factor.value), part.value);
        setUnsigned(mpq_numref(factor.value), series.hasNumerators ? f.pHigh : 1);
        setUnsigned(part.value, series.hasNumerators ? f.pLow : 1);
        mpz_mul(mpq_numref(factor.value), mpq_numref(factor.value), part.value);
        if (series.hasNumerators && f.pNegative) {
            mpz_neg(mpq_numref(factor.value), mpq_numref(factor.value));
        }
        mpq_canonicalize(factor.value);
        mpq_mul(ratio.value, ratio.value, factor.value);
        setUnsigned(part.value, f.a);
        mpq_set_z(term.value, part.value);
        mpq_mul(term.value, term.value, ratio.value);
        mpq_add(sum, sum, term.value);
    }
}

// Q and T exactly as defined (T = Q x the sum), for every term count up to 40
// and leaves from one term to more than all of them.
TEST(BinarySplittingTest, QAndTAreExact)
{
    const struct {
        const char* name;
        SplitSeries series;
    } shapes[] = {
        {"mixed", {mixedTerm, true, 1}},
        {"growing", {growingTerm, true, 1}},
        {"factorial", {factorialTerm, false, 1}},
    };
    for (const auto& shape : shapes) {
        for (int leafTerms : {1, 2, 3, 5, 64}) {
            SplitSeries series = shape.series;
            series.leafTerms = leafTerms;
            for (int n = 1; n <= 40; ++n) {
                SCOPED_TRACE(std::string(shape.name) + ", leaves of " +
                             std::to_string(leafTerms) + ", " + std::to_string(n) + " terms");
                const SplitSums sums = splitSums(series, n);
                Integer q;
                Rational sum, expectedT, actualQ, actualT;
                exactSums(series, n, q.value, sum.value);
                mpq_set_z(expectedT.value, q.value);
                mpq_mul(expectedT.value, expectedT.value, sum.value);
                toRational(sums.q, actualQ.value);
                toRational(sums.t, actualT.value);
                EXPECT_TRUE(isTrimmed(sums.q) && isTrimmed(sums.t));
                EXPECT_EQ(mpz_cmp(mpq_numref(actualQ.value), q.value), 0);
                EXPECT_EQ(mpz_cmp_ui(mpq_denref(actualQ.value), 1), 0);
                EXPECT_TRUE(mpq_equal(actualT.value, expectedT.value));
            }
        }
    }
}

}  // namespace

// Every factor of pi's series stays below 10^18, as the leaves require, over every
// term that pi at the largest precision sums (with a thousand digits to spare). A
// whole p(k), below 72 k^3, passed 10^18 from k = 240000 and overflowed 64 bits near
// k = 635000, 9 million places.
TEST(BinarySplittingTest, PiTermFactorsFitTheLeavesUpToTheLargestPrecision)
{
    constexpr std::uint64_t kLeafFactorLimit = 1000000000000000000ULL;  // 10^18
    const int terms = chudnovskyTermCount(kMaxPrecision + 1000);
    EXPECT_GT(terms, 700000);
    for (int k = 0; k < terms; ++k) {
        const TermFactors f = kChudnovskySeries.term(k);
        for (std::uint64_t factor : {f.pHigh, f.pLow, f.qHigh, f.qLow, f.a}) {
            ASSERT_LT(factor, kLeafFactorLimit) << "term " << k;
        }
    }
}
