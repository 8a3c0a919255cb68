#include "calculator/held_digit_budget.h"

#include <algorithm>

#include "number/result_size.h"

namespace {

// However small the machine, the stack may hold one number of the longest kind.
constexpr long long kLeastHeldDigits = kMaxDigits;

}  // namespace

long long heldDigitBudget(unsigned long long physicalBytes)
{
    const unsigned long long reserved = kLargestCommandBytes + kSystemBytes;
    const unsigned long long spare = physicalBytes > reserved ? physicalBytes - reserved : 0;
    const long long digits = static_cast<long long>(spare / kBytesPerHeldDigit);
    return std::clamp(digits, kLeastHeldDigits, kMaxHeldDigits);
}
