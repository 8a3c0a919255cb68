/*
 * Tests LeafInteger, an unsigned integer that starts from a 32-bit value and grows by multiplyBy
 * with 64-bit factors up to 10^18 - 1. It can also add, subtract, compare and become a signed
 * BigNumber. Each result goes through toBigNumber and toRational into GMP, where it is compared
 * exactly, and edge factors force carries and borrows through whole limbs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "generators/leaf_integer.h"
#include "reference.h"
#include "support/random_source.h"

namespace {

constexpr std::uint64_t kLargestFactor = 999999999999999999ULL;  // 10^18 - 1

// mpz_set_ui takes an unsigned long, which may be only 32 bits, so the value goes in as two 32-bit
// halves: high half, shift by 32, add the low half.
void setUnsigned(mpz_t out, std::uint64_t value)
{
    mpz_set_ui(out, static_cast<unsigned long>(value >> 32));
    mpz_mul_2exp(out, out, 32);
    mpz_add_ui(out, out, static_cast<unsigned long>(value & 0xFFFFFFFFu));
}

// The value of a LeafInteger, through its BigNumber.
void valueOf(const LeafInteger& leaf, mpz_t out)
{
    Rational exact;
    toRational(leaf.toBigNumber(false), exact.value);
    // A fraction here fails the test; an ASSERT in this helper returns only from the helper.
    ASSERT_EQ(mpz_cmp_ui(mpq_denref(exact.value), 1), 0);
    mpz_set(out, mpq_numref(exact.value));
}

// Products by factors across the whole range (the largest and ones that make
// every limb of a product carry), sums, differences and comparisons, against GMP.
TEST(LeafIntegerTest, ArithmeticMatchesGmp)
{
    std::mt19937_64& random = testRandom();
    std::uniform_int_distribution<std::uint64_t> anyFactor(1, kLargestFactor);
    std::uniform_int_distribution<std::uint32_t> start(0, 4000000000u);
    // Every fifth step takes one of these, indexed by round + step, so all six turn up across the
    // rounds.
    const std::uint64_t edgeFactors[] = {1, 2, 999999999, 1000000000, 1000000001, kLargestFactor};
    Integer product, addendValue, expected, actual, factor;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::uint32_t first = start(random);
        LeafInteger leaf(first);
        mpz_set_ui(product.value, first);
        // Thirty factors below 10^18 take the product to some 550 digits, far longer than the
        // addend.
        for (int step = 0; step < 30; ++step) {
            const std::uint64_t f = step % 5 == 0 ? edgeFactors[(round + step) % 6] : anyFactor(random);
            leaf.multiplyBy(f);
            setUnsigned(factor.value, f);
            mpz_mul(product.value, product.value, factor.value);
        }
        valueOf(leaf, actual.value);
        ASSERT_EQ(mpz_cmp(product.value, actual.value), 0) << "products";

        // An addend of one to four limbs: shorter than the product unless that is 0.
        LeafInteger addend(start(random));
        addend.multiplyBy(anyFactor(random));
        valueOf(addend, addendValue.value);
        LeafInteger sum = leaf;
        sum.add(addend);
        mpz_add(expected.value, product.value, addendValue.value);
        valueOf(sum, actual.value);
        EXPECT_EQ(mpz_cmp(expected.value, actual.value), 0) << "sum";

        // The addend is never negative, so the leaf is below the sum just when the addend is
        // nonzero.
        EXPECT_EQ(leaf.isLessThan(sum), mpz_cmp(product.value, expected.value) < 0);
        EXPECT_FALSE(sum.isLessThan(leaf));
        EXPECT_FALSE(leaf.isLessThan(leaf));
        EXPECT_EQ(addend.isLessThan(leaf), mpz_cmp(addendValue.value, product.value) < 0);
        EXPECT_EQ(leaf.isLessThan(addend), mpz_cmp(product.value, addendValue.value) < 0);

        // Subtracting the long product must cancel all its high limbs and leave the short addend
        // exactly.
        sum.subtract(leaf);  // back to the addend: a difference much shorter than the operands
        valueOf(sum, actual.value);
        EXPECT_EQ(mpz_cmp(addendValue.value, actual.value), 0) << "difference";
    }
}

TEST(LeafIntegerTest, CarriesAndBorrowsRunThroughEveryLimb)
{
    LeafInteger nines(999999999);
    // 999999999 x 10^9 + 999999999 = 10^18 - 1; adding 1 carries through every limb.
    nines.multiplyBy(1000000000).add(LeafInteger(999999999));  // 10^18 - 1
    LeafInteger power = nines;
    power.add(LeafInteger(1));
    EXPECT_STREQ(power.toBigNumber(false).toText(), "1000000000000000000");
    power.subtract(LeafInteger(1));
    EXPECT_STREQ(power.toBigNumber(false).toText(), "999999999999999999");
    power.subtract(nines);
    EXPECT_TRUE(power.isZero());
}

TEST(LeafIntegerTest, ToBigNumberIsTrimmedAndSigned)
{
    const struct {
        std::uint32_t value;
        std::uint64_t factor;
        bool negative;
        const char* text;
    } cases[] = {
        {0, 5, true, "0"},  // zero is never negative
        {7, 1, false, "7"},
        {7, 1, true, "-7"},
        {12, 100000000000, false, "1200000000000"},
        {1, 1000000000, true, "-1000000000"},
    };
    for (const auto& c : cases) {
        LeafInteger leaf(c.value);
        BigNumber number = leaf.multiplyBy(c.factor).toBigNumber(c.negative);
        EXPECT_TRUE(isTrimmed(number)) << c.text;
        EXPECT_STREQ(number.toText(), c.text);
    }
}

}  // namespace
