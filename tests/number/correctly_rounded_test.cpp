// Rounding to significant digits, ties to even, and the retries that make a
// rounding certain from enclosures of a value.

#include <gtest/gtest.h>

#include <string>

#include "fft/cancellation.h"
#include "number/correctly_rounded.h"
#include "number/fields.h"

TEST(RoundedToDigits, RoundsHalfToEvenAndCarriesIntoANewDigit)
{
    struct Case {
        Fields x;
        int digits;
        Fields expected;
    };
    const Case cases[] = {
        {{"125", -1, false}, 2, {"12", -1, false}},     // 0.125: a tie, 2 is even
        {{"135", -1, false}, 2, {"14", -1, false}},     // 0.135: a tie, 3 is odd
        {{"1251", -1, false}, 2, {"13", -1, false}},    // above half
        {{"1249", -1, true}, 2, {"12", -1, true}},      // below half, sign kept
        {{"996", 0, false}, 2, {"1", 1, false}},        // 9.96 -> 10
        {{"0099960", 2, true}, 3, {"1", 1, true}},      // untrimmed -9.996 -> -10
        {{"1205", 3, false}, 3, {"12", 3, false}},      // 1205 -> 1200: zeros dropped
        {{"12", 3, false}, 5, {"12", 3, false}},        // shorter than asked: as it is
        {{"5", -3, false}, 1, {"5", -3, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.digits + " at " + std::to_string(c.digits));
        expectFields(roundedToDigits(c.x.number(), c.digits), c.expected);
    }
}

namespace {

// Encloses a known decimal by cutting it to the digits asked for: the cut is
// off by less than one unit of its last place. Keeps the most digits asked.
struct CutApproximation {
    BigNumber value;
    int mostDigitsAsked = 0;

    Enclosure operator()(int workDigits)
    {
        mostDigitsAsked = std::max(mostDigitsAsked, workDigits);
        BigNumber cut = cutToDigits(value, workDigits);
        const long long errorPower = static_cast<long long>(value.exponent) - workDigits + 1;
        return Enclosure{std::move(cut), errorPower};
    }
};

}  // namespace

TEST(CorrectlyRounded, AsksForMoreDigitsUntilTheRoundingIsCertain)
{
    struct Case {
        const char* value;
        int precision;
        const char* expected;
        bool needsRetries;  // the value sits within the first try's error of a boundary
    };
    const Case cases[] = {
        {"3.14159265358979323846264338327950288", 10, "3.141592654", false},
        {"0.12500000000000000000000000001", 2, "0.13", true},
        {"-0.13499999999999999999999999999999", 2, "-0.13", true},
        {"9.99999999999999999999999999999999997", 5, "10", false},
        {"9.99950000000000000000000000000000001", 4, "10", true},
        {"2.5000000000000000000000000000000000000000000000001", 1, "3", true},
        {"0.000123456789", 0, "0.0001", false},  // precision 0 shows one digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CutApproximation approximation{BigNumber(c.value)};
        BigNumber rounded = correctlyRounded(std::ref(approximation), c.precision);
        EXPECT_TRUE(sameNumber(rounded, BigNumber(c.expected)))
            << storedDigits(rounded) << " at the power " << rounded.exponent;
        EXPECT_EQ(approximation.mostDigitsAsked > std::max(c.precision, 1) + 10, c.needsRetries);
    }
}

TEST(CorrectlyRounded, ACancelEndsTheRetriesOfAnUndecidableValue)
{
    // An exact tie never gets a certain rounding; the user's cancel must still end it.
    CancelCheck check;
    CancelScope scope(check);
    int tries = 0;
    auto tie = [&](int workDigits) {
        if (++tries == 5)
            check.requestCancel();
        return CutApproximation{BigNumber("0.125")}(workDigits);
    };
    EXPECT_THROW(correctlyRounded(tie, 2), WorkCancelled);
    EXPECT_EQ(tries, 5);
}
