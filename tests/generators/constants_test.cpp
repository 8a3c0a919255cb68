#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/e.h"
#include "generators/generators.h"
#include "generators/pi.h"
#include "number/settings.h"
#include "reference.h"

namespace {

constexpr int kReferencePlaces = 12000;  // decimals of each reference

struct Constant {
    const char* name;
    char* (*compute)();
    const SeriesConstant* series;
    MpfrConstant reference;
};

const Constant kConstants[] = {
    {"pi", computePi, &kPiSeries, mpfrPi},
    {"e", computeE, &kESeries, mpfrE},
};

std::string taken(char* text)
{
    std::string copy(text);
    delete[] text;
    return copy;
}

class ConstantsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const Constant& constant : kConstants) {
            references().push_back(referenceDecimals(constant.reference, kReferencePlaces));
        }
    }

    static std::vector<std::string>& references()
    {
        static std::vector<std::string> texts;
        return texts;
    }

    void TearDown() override { g_precision = 1024; }

    // The true text of kConstants[index] to `places`, cut.
    static std::string truth(int index, int places)
    {
        const std::string& reference = references()[index];
        EXPECT_FALSE(reference.empty()) << "the reference could not be cut";
        return reference.substr(0, places + 2);
    }

    static std::string generated(const Constant& constant, int places)
    {
        g_precision = places;
        return taken(constant.compute());
    }
};

TEST_F(ConstantsTest, KnownDigits)
{
    struct KnownDigits {
        int places;
        const char* pi;
        const char* e;
    };
    const KnownDigits cases[] = {
        {0, "3.", "2."},
        {1, "3.1", "2.7"},
        {2, "3.14", "2.71"},
        {3, "3.141", "2.718"},
        {4, "3.1415", "2.7182"},
        {5, "3.14159", "2.71828"},
        {10, "3.1415926535", "2.7182818284"},
        {25, "3.1415926535897932384626433", "2.7182818284590452353602874"},
    };
    for (const KnownDigits& c : cases) {
        EXPECT_EQ(generated(kConstants[0], c.places), c.pi);
        EXPECT_EQ(generated(kConstants[1], c.places), c.e);
    }
    // Decimals 1024 to 1026 of pi are 865, and 1023 to 1025 of e are 817.
    EXPECT_EQ(generated(kConstants[0], 1026).substr(1025), "865");
    EXPECT_EQ(generated(kConstants[1], 1025).substr(1024), "817");
}

TEST_F(ConstantsTest, NegativePrecisionActsAsZero)
{
    for (int places : {-1, -4, -1000}) {
        EXPECT_EQ(generated(kConstants[0], places), "3.");
        EXPECT_EQ(generated(kConstants[1], places), "2.");
    }
}

TEST_F(ConstantsTest, MatchMpfrAroundLimbBoundaries)
{
    for (int index = 0; index < 2; ++index) {
        for (int places : {0, 1, 2, 3, 4, 5, 10, 25, 1023, 1024, 1025, 1026, 10007}) {
            EXPECT_EQ(generated(kConstants[index], places), truth(index, places))
                << kConstants[index].name << " to " << places << " places";
        }
    }
}

TEST_F(ConstantsTest, MatchMpfrAtEveryPlaceCountUpTo300)
{
    for (int index = 0; index < 2; ++index) {
        for (int places = 0; places <= 300; ++places) {
            EXPECT_EQ(generated(kConstants[index], places), truth(index, places))
                << kConstants[index].name << " to " << places << " places";
        }
    }
}

// With one guard limb the error bound (up to thousands of units of the last
// limb) leaves many cuts open, so these run through the retries.
TEST_F(ConstantsTest, OneGuardLimbStillGivesTheTrueCut)
{
    for (int index = 0; index < 2; ++index) {
        int reopened = 0;
        for (int places = 0; places <= 300; ++places) {
            std::string text = taken(constantDecimals(*kConstants[index].series, places, 1));
            EXPECT_EQ(text, truth(index, places)) << kConstants[index].name << " to " << places;
            int firstLimbCount = 1 + (places + 3) / 4 + 1;
            reopened += g_limbCount > firstLimbCount ? 1 : 0;
        }
        EXPECT_GT(reopened, 0) << kConstants[index].name << ": no cut was reopened";
    }
}

// Where the decimals after the cut are a run of 9s (pi's from decimal 762:
// 999999) or 0s, a value slightly off crosses the cut; each run is cut just
// before it and inside it, with the usual guard and with one guard limb.
TEST_F(ConstantsTest, CutBeforeAndInsideRunsOfNinesAndZeros)
{
    constexpr int kSearchedPlaces = 3000;  // decimals searched for the longest run
    for (int index = 0; index < 2; ++index) {
        const std::string decimals = truth(index, kSearchedPlaces).substr(2);
        for (char digit : {'9', '0'}) {
            int bestStart = 0;
            int bestLength = 0;
            for (int start = 0; start < kSearchedPlaces;) {
                int length = 0;
                while (start + length < kSearchedPlaces && decimals[start + length] == digit) {
                    ++length;
                }
                if (length > bestLength) {
                    bestStart = start;
                    bestLength = length;
                }
                start += length > 0 ? length : 1;
            }
            ASSERT_GE(bestLength, 3) << kConstants[index].name << " has no run of " << digit;
            for (int places = bestStart; places < bestStart + bestLength; ++places) {
                SCOPED_TRACE(std::string(kConstants[index].name) + " to " + std::to_string(places) +
                             " places, before a run of " + digit);
                EXPECT_EQ(generated(kConstants[index], places), truth(index, places));
                EXPECT_EQ(taken(constantDecimals(*kConstants[index].series, places, 1)),
                          truth(index, places));
            }
        }
    }
}

// The cut is only as sound as these bounds: each series' sum lies within its
// bound of the constant, checked against MPFR at several lengths.
TEST_F(ConstantsTest, SeriesStayWithinTheirErrorBounds)
{
    for (const Constant& constant : kConstants) {
        for (int limbCount : {2, 3, 10, 100, 1000, 2600}) {
            g_limbCount = limbCount;
            EXPECT_TRUE(withinUnitsOf(constant.series->sum(), constant.reference,
                                      constant.series->errorBound()))
                << constant.name << " on " << limbCount << " limbs";
        }
    }
}

}  // namespace
