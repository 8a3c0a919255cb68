// The budget of held digits for the machine's memory: the README's formula,
// (physical - 6 GiB) / 9 bytes, between 5 x 10^7 and 10^9 digits.
#include <gtest/gtest.h>

#include "calculator/held_digit_budget.h"

namespace {

constexpr unsigned long long kGiB = 1ULL << 30;

struct BudgetCase {
    unsigned long long physicalBytes;
    long long digits;
};

// Worked out by hand: 8 GiB leaves 2 GiB = 2147483648 bytes, 238609294 digits of 9.
const BudgetCase kBudgetCases[] = {
    {24 * kGiB, 1000000000},
    {16 * kGiB, 1000000000},
    {15 * kGiB, 1000000000},             // 9 GiB / 9 bytes: 1073741824 digits, above the most
    {14 * kGiB, 954437176},              // 8 GiB / 9 bytes
    {8 * kGiB, 238609294},
    {6 * kGiB + 9 * 60000000, 60000000},
    {6 * kGiB + 9 * 50000000 - 1, 50000000},
    {6 * kGiB, 50000000},
    {2 * kGiB, 50000000},
    {0, 50000000},
};

TEST(HeldDigitBudget, FollowsThePhysicalMemory)
{
    for (const BudgetCase& c : kBudgetCases)
        EXPECT_EQ(heldDigitBudget(c.physicalBytes), c.digits) << c.physicalBytes << " bytes";
}

}  // namespace
