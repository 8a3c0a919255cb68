#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/e.h"
#include "generators/e_splitting.h"
#include "generators/generators.h"
#include "generators/pi.h"
#include "generators/pi_chudnovsky.h"
#include "number/settings.h"
#include "reference.h"

namespace {

constexpr int kReferencePlaces = 12000;  // decimals of each reference

struct Constant {
    const char* name;
    char* (*compute)(int places);
    const SeriesConstant* series;     // the quadratic series, below splittingPlaces
    const SeriesConstant* splitting;  // binary splitting, from splittingPlaces on
    int splittingPlaces;
    MpfrConstant reference;
};

const Constant kConstants[] = {
    {"pi", computePi, &kPiSeries, &kPiChudnovsky, kPiSplittingPlaces, mpfrPi},
    {"e", computeE, &kESeries, &kESplitting, kESplittingPlaces, mpfrE},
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

    // The true text of kConstants[index] to `places`, cut.
    static std::string truth(int index, int places)
    {
        const std::string& reference = references()[index];
        EXPECT_FALSE(reference.empty()) << "the reference could not be cut";
        return reference.substr(0, places + 2);
    }

    static std::string generated(const Constant& constant, int places)
    {
        return taken(constant.compute(places));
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

// The precision a command reads from a negative setting.
TEST_F(ConstantsTest, NegativePrecisionActsAsZero)
{
    const int saved = g_precision;
    for (int setting : {-1, -4, -1000}) {
        g_precision = setting;
        EXPECT_EQ(generated(kConstants[0], effectivePrecision()), "3.");
        EXPECT_EQ(generated(kConstants[1], effectivePrecision()), "2.");
    }
    g_precision = saved;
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
// before it and inside it, by both methods, with the usual guard and with
// one guard limb.
TEST_F(ConstantsTest, CutBeforeAndInsideRunsOfNinesAndZeros)
{
    constexpr int kSearchedPlaces = 3000;  // decimals searched for the longest run
    for (int index = 0; index < 2; ++index) {
        const Constant& constant = kConstants[index];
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
            ASSERT_GE(bestLength, 3) << constant.name << " has no run of " << digit;
            for (int places = bestStart; places < bestStart + bestLength; ++places) {
                SCOPED_TRACE(std::string(constant.name) + " to " + std::to_string(places) +
                             " places, before a run of " + digit);
                EXPECT_EQ(generated(constant, places), truth(index, places));
                for (const SeriesConstant* series : {constant.series, constant.splitting}) {
                    EXPECT_EQ(taken(constantDecimals(*series, places, 1)), truth(index, places));
                    EXPECT_EQ(taken(constantDecimals(*series, places, kGuardLimbs)),
                              truth(index, places));
                }
            }
        }
    }
}

// At the Feynman point the splitting's bound of 2 units leaves the cut open
// with one guard limb (the digits after the cut are 9s up to the guard
// limb's last digit, an 8), so the retry with more limbs is what gives the
// true cut there: cut just before the run and inside it.
TEST_F(ConstantsTest, SplittingRetriesAtTheFeynmanPoint)
{
    constexpr int kRunStart = 762;  // pi's decimals 762 to 767 are 999999
    ASSERT_EQ(truth(0, kRunStart + 5).substr(1 + kRunStart), "999999");
    for (int places = kRunStart - 1; places <= kRunStart + 1; ++places) {
        EXPECT_EQ(taken(constantDecimals(kPiChudnovsky, places, 1)), truth(0, places));
        const int firstLimbCount = 1 + (places + 3) / 4 + 1;
        EXPECT_GT(g_limbCount, firstLimbCount) << places << " places: the cut was not reopened";
    }
}

// The cut is only as sound as these bounds: each method's sum lies within its
// bound of the constant, checked against MPFR at several lengths.
TEST_F(ConstantsTest, SeriesStayWithinTheirErrorBounds)
{
    for (const Constant& constant : kConstants) {
        for (const SeriesConstant* series : {constant.series, constant.splitting}) {
            for (int limbCount : {2, 3, 10, 100, 1000, 2600}) {
                g_limbCount = limbCount;
                EXPECT_TRUE(withinUnitsOf(series->sum(), constant.reference, series->errorBound()))
                    << constant.name << (series == constant.series ? " by its series" : " by splitting")
                    << " on " << limbCount << " limbs";
            }
        }
    }
}

// Binary splitting itself at every place count up to 300, below the switch
// too, and at limb boundaries up to ten thousand places.
TEST_F(ConstantsTest, SplittingMatchesMpfr)
{
    std::vector<int> placeCounts = {1023, 1024, 1025, 1026, 4093, 4094, 4095, 4096, 10007};
    for (int places = 0; places <= 300; ++places) {
        placeCounts.push_back(places);
    }
    for (int index = 0; index < 2; ++index) {
        for (int places : placeCounts) {
            EXPECT_EQ(taken(constantDecimals(*kConstants[index].splitting, places, kGuardLimbs)),
                      truth(index, places))
                << kConstants[index].name << " to " << places << " places";
        }
    }
}

// Just below the switch the generators sum the quadratic series, from it on
// they split; both sides give the true decimals.
TEST_F(ConstantsTest, MatchMpfrAroundTheSwitchOfMethods)
{
    for (int index = 0; index < 2; ++index) {
        const int switchPlaces = kConstants[index].splittingPlaces;
        ASSERT_LE(switchPlaces + 1, kReferencePlaces);
        for (int places : {switchPlaces - 1, switchPlaces, switchPlaces + 1}) {
            EXPECT_EQ(generated(kConstants[index], places), truth(index, places))
                << kConstants[index].name << " to " << places << " places";
        }
    }
}

TEST_F(ConstantsTest, HundredThousandPlacesMatchMpfr)
{
    constexpr int kPlaces = 100000;
    for (const Constant& constant : kConstants) {
        const std::string reference = referenceDecimals(constant.reference, kPlaces);
        ASSERT_FALSE(reference.empty());
        EXPECT_TRUE(generated(constant, kPlaces) == reference) << constant.name;  // no 10^5-digit dump
    }
}

}  // namespace
