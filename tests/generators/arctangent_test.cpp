#include <gtest/gtest.h>

#include <vector>

#include "generators/arctangent.h"
#include "reference.h"

namespace {

TEST(ArctangentTest, ArctanOfOneEighteenthOnThreeLimbs)
{
    g_limbCount = 3;  // arctan(1/18) = 0.0554985052...
    EXPECT_EQ(limbsOf(arctanInverse(18)), (std::vector<int>{0, 554, 9850}));
}

// The bound is what the pi generator's cut relies on, so it is checked against
// MPFR for small and large x (x squared up to the largest int) and lengths.
TEST(ArctangentTest, StaysWithinItsErrorBound)
{
    for (int x : {2, 3, 18, 57, 239, 1000, 46340}) {
        for (int limbCount : {2, 3, 10, 101, 700}) {
            g_limbCount = limbCount;
            MpfrConstant arctanOfInverse = [x](mpfr_ptr result) {
                mpfr_set_ui(result, static_cast<unsigned long>(x), MPFR_RNDN);
                mpfr_ui_div(result, 1, result, MPFR_RNDN);
                mpfr_atan(result, result, MPFR_RNDN);
            };
            EXPECT_TRUE(withinUnitsOf(arctanInverse(x), arctanOfInverse, arctanErrorBound(x)))
                << "x = " << x << ", " << limbCount << " limbs";
        }
    }
}

}  // namespace
